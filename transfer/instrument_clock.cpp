// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument_clock.h"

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

QByteArray clockBlock(const QDateTime &pcTime) {
    // One reading of the clock for both halves, so the block cannot straddle
    // midnight. Qt formats these patterns with ASCII digits whatever the locale.
    return (pcTime.time().toString(QStringLiteral("ssmmHH")) +
            pcTime.date().toString(QStringLiteral("ddMMyy")))
        .toLatin1();
}
