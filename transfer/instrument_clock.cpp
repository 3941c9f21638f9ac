// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument_clock.h"

#include <algorithm>

namespace {
// Characters at..at+1 of the reply; fewer where it is shorter.
QString pair(QByteArrayView reply, int at) {
    return QString::fromLatin1(reply.toByteArray().mid(at, 2));
}
} // namespace

QString snapshotDate(QByteArrayView reply) {
    return pair(reply, 0) + u'/' + pair(reply, 2) + u'/' + pair(reply, 4);
}

QString snapshotTime(QByteArrayView reply) {
    return pair(reply, 6) + u':' + pair(reply, 8);
}

bool isClockReading(QByteArrayView reply) {
    if (reply.size() != 10 ||
        !std::all_of(reply.begin(), reply.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto number = [&](int at) { return (reply[at] - '0') * 10 + (reply[at + 1] - '0'); };
    const int first = number(0), second = number(2);
    const bool monthAndDay =
        first >= 1 && second >= 1 && first <= 31 && second <= 31 && (first <= 12 || second <= 12);
    return monthAndDay && number(6) <= 23 && number(8) <= 59;
}

QByteArray clockBlock(const QDateTime &pcTime) {
    // One reading of the clock for both halves, so the block cannot straddle
    // midnight. Qt formats these patterns with ASCII digits whatever the locale.
    return (pcTime.time().toString(QStringLiteral("ssmmHH")) +
            pcTime.date().toString(QStringLiteral("ddMMyy")))
        .toLatin1();
}
