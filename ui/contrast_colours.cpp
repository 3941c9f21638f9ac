// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast_colours.h"

#include <algorithm>
#include <cmath>

namespace {
// Derives relative luminance from a colour's sRGB channels, and from that the contrast ratio, the
// dark background test and the choice of blue.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // White on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

bool isDarkBackground(const QColor &background) {
    // Near 0.18 black and white text contrast about equally: 0.23 / 0.05 = 4.6 against 1.05 / 0.23
    // = 4.57.
    return luminance(background) < 0.18;
}

QColor blueOn(const QColor &background) {
    return isDarkBackground(background) ? QColor(110, 160, 255) : QColor(0, 0, 255);
}
