// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The run window's chart colours for the desktop's palette. On a light
// background they are the window's own: black grid, blue trace and reading,
// green STEL and red peak lines. On a dark one the grid takes the palette's
// text colour and the blue and red are lightened, so that nothing fades into
// the dark.
struct ChartColours {
    QColor background;
    QColor grid; // quarter lines, time marks and their labels, scale labels
    QColor trace;
    QColor reading;
    QColor stel;
    QColor peak;
};

ChartColours chartColours(const QPalette &palette);
