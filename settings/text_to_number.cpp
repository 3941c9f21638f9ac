// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_to_number.h"

#include <QByteArray>
#include <cctype>

namespace {
bool isDroppedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDecimalDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
} // namespace

double Text_To_Number(QByteArrayView text) {
    // Blanks go first, so they cannot end the number early: "1 2" reads as 12.
    QByteArray blanksOut;
    blanksOut.reserve(text.size());
    for (char c : text)
        if (!isDroppedBlank(c))
            blanksOut.append(c);
    const QByteArrayView squeezed = blanksOut; // read only: no detach checks

    double value = 0.0;
    double sign = 1.0;
    int i = 0;
    // Just one sign is taken; a second one is no digit, so "+-5" gives 0.
    if (i < squeezed.size() && (squeezed[i] == '+' || squeezed[i] == '-'))
        sign = squeezed[i++] == '-' ? -1.0 : 1.0;
    // Stops at the first other character, so "1:" gives 1; wireNumber needs this when its leading
    // characters include the colon.
    for (; i < squeezed.size() && isDecimalDigit(squeezed[i]); ++i)
        value = value * 10.0 + (squeezed[i] - '0');
    if (i < squeezed.size() && squeezed[i] == '.') {
        // Each further digit weighs a tenth of the one before: "12.34" adds 3 * 0.1, then 4 *
        // 0.01.
        double scale = 0.1;
        for (++i; i < squeezed.size() && isDecimalDigit(squeezed[i]); ++i, scale /= 10.0)
            value += (squeezed[i] - '0') * scale;
    }
    return sign * value;
}
