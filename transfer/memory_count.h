// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The meter's free logging memory as it reports it in reply to "C".

// The count that means all of the memory is free.
inline constexpr int FullMemoryCount = 4095;

// The count the meter sent in reply to "C": digits, blanks ignored, from 0 to
// 4095. Anything else ("NOPE", "OKAY", stray bytes of another reply, a number
// out of range) is no count.
std::optional<int> freeMemoryCount(QByteArrayView reply);
// The free share f = count / 4095.
double freeShare(double count);
// "(" + 100 x f rounded to the nearest integer, halves to even, + "%)"; a share
// outside 0 to 1 shows as the nearer end.
QString percentText(double share);
