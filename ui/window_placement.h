// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

// A fixed single border, a title and a close box, with `extra` (a minimise
// box, say); no maximise box.
Qt::WindowFlags fixedDialogFlags(Qt::WindowFlags extra = {});

// left = (screen width - window width) / 2, top likewise, with the window's
// size as it stands after its layout.
void centreOnScreen(QWidget &window);
