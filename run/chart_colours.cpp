// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_colours.h"

#include "contrast_colours.h"

ChartColours chartColours(const QPalette &palette) {
    const QColor background = palette.color(QPalette::Base);
    const QColor blue = blueOn(background);
    // The values follow the member order of ChartColours: background, grid, trace, reading, stel,
    // peak. Blue appears twice because trace and reading share it.
    if (!isDarkBackground(background))
        return {background, QColor(0, 0, 0), blue, blue, QColor(0, 255, 0), QColor(255, 0, 0)};
    return {background,         palette.color(QPalette::Text), blue, blue, QColor(0, 255, 0),
            QColor(255, 70, 70)};
}
