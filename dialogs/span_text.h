// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A field's digits with "0" put in front until it is `width` characters long.
inline QByteArray zeroPadded(QByteArray digits, int width = 4) {
    while (digits.size() < width)
        digits.prepend('0');
    return digits;
}
