// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

// A fixed single border, a title and a close box, with `extra` (a minimise
// box, say); no maximise box.
Qt::WindowFlags fixedDialogFlags(Qt::WindowFlags extra = {});

// left = (screen width - window width) / 2, top likewise, with the window's
// size as it stands after its layout (or as set, if it was resized). No
// window is larger than the screen's available area: a larger one is made
// as large as fits, and when its contents cannot be that small they scroll
// inside it. It is then moved, where needed, to lie wholly in that area.
void centreOnScreen(QWidget &window);
