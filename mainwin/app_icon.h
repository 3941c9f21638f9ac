// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon: the logo's blue "QX" on a white tile, drawn at start so
// no image file has to travel with the program.
QIcon applicationIcon();
