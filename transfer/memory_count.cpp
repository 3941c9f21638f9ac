// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_count.h"

#include <algorithm>
#include <cmath>

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::optional<int> freeMemoryCount(QByteArrayView reply) {
    QByteArray digits = reply.toByteArray();
    digits.replace(' ', QByteArray());
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), isDigit))
        return std::nullopt;
    bool ok = false;
    const int count = digits.toInt(&ok); // fails beyond int: far beyond 4095
    if (!ok || count > FullMemoryCount)
        return std::nullopt;
    return count;
}

double freeShare(double count) {
    return count / FullMemoryCount;
}

QString percentText(double share) {
    // Bounded first, so that the conversion to an integer is always defined
    // (NaN reads as empty).
    const double bounded = share > 0 ? std::min(share, 1.0) : 0.0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return QStringLiteral("(%1%)").arg(int(std::nearbyint(100.0 * bounded)));
}
