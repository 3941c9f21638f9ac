// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_clock.h"

namespace {
constexpr qint64 QuarterHour = 15 * 60;
}

int LocalClock::offsetSeconds(const QDateTime &clock) {
    const qint64 seconds = clock.toSecsSinceEpoch();
    const qint64 quarter = seconds >= 0 ? seconds / QuarterHour : (seconds + 1) / QuarterHour - 1;
    if (quarter != m_quarter) {
        m_quarter = quarter;
        const QDateTime start = QDateTime::fromSecsSinceEpoch(quarter * QuarterHour, Qt::UTC);
        QDateTime local(start.date(), start.time(), Qt::LocalTime);
        // A reading in the hour skipped when clocks go forward keeps the offset before it.
        if (!local.isValid()) {
            const QDateTime before = start.addSecs(-3600);
            local = QDateTime(before.date(), before.time(), Qt::LocalTime);
        }
        m_offset = local.isValid() ? local.offsetFromUtc() : 0;
    }
    return m_offset;
}

QDateTime LocalClock::withOffset(const QDateTime &clock) {
    return QDateTime(clock.date(), clock.time(), Qt::OffsetFromUTC, offsetSeconds(clock));
}

qint64 LocalClock::msecsSinceEpoch(const QDateTime &clock) {
    return clock.toMSecsSinceEpoch() - qint64(offsetSeconds(clock)) * 1000;
}
