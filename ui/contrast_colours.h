// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Colours the windows were drawn with, kept readable on dark desktops.

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// True for a background that black text would fade into.
bool isDarkBackground(const QColor &background);

// The windows' blue (0, 0, 255) on a light background; a lighter blue, still
// plainly blue, on a dark one.
QColor blueOn(const QColor &background);
