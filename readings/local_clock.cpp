// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_clock.h"

#include <QTimeZone>

namespace {
// Finds the UTC offset of wall-clock readings through two caches: a steady stretch on either side
// of which the zone may change, and the last quarter hour looked up. Both public methods go
// through offsetSeconds(), which tries the stretch, then the quarter hour, and only then Qt's
// local time. After each such lookup findSteadyStretch() rebuilds the stretch from the new
// m_offset, so m_offset must be set first. Seconds here count the clock's own date and time as if
// they were UTC.
constexpr qint64 QuarterHour = 15 * 60;
// Within this of a change of offset, each quarter hour is looked up.
constexpr qint64 NearAChange = 2 * 60 * 60;
} // namespace

int LocalClock::offsetSeconds(const QDateTime &clock) {
    const qint64 seconds = clock.toSecsSinceEpoch();
    if (seconds >= m_steadyFrom && seconds < m_steadyTo)
        return m_offset;
    // Rounds down before 1970 too, where plain division rounds towards zero: -1 and -900 both give
    // quarter -1, and -901 gives -2.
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
        findSteadyStretch(seconds);
    }
    return m_offset;
}

void LocalClock::findSteadyStretch(qint64 seconds) {
    // An empty stretch, so that each early return below leaves the lookup by quarter hour in
    // force.
    m_steadyFrom = m_steadyTo = 0;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return;
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(seconds - m_offset, Qt::UTC);
    if (zone.offsetFromUtc(instant) != m_offset)
        return; // the zone and the local clock disagree: look each quarter up
    const QTimeZone::OffsetData before = zone.previousTransition(instant);
    const QTimeZone::OffsetData after = zone.nextTransition(instant);
    // Transitions are UTC instants; adding m_offset turns them into wall-clock seconds like
    // `seconds`. The margin keeps the hours skipped or repeated at a change outside the stretch.
    const qint64 from = before.atUtc.isValid()
                            ? before.atUtc.toSecsSinceEpoch() + m_offset + NearAChange
                            : std::numeric_limits<qint64>::min();
    const qint64 to = after.atUtc.isValid()
                          ? after.atUtc.toSecsSinceEpoch() + m_offset - NearAChange
                          : std::numeric_limits<qint64>::max();
    if (from <= seconds && seconds < to) {
        m_steadyFrom = from;
        m_steadyTo = to;
    }
}

QDateTime LocalClock::withOffset(const QDateTime &clock) {
    return QDateTime(clock.date(), clock.time(), Qt::OffsetFromUTC, offsetSeconds(clock));
}

qint64 LocalClock::msecsSinceEpoch(const QDateTime &clock) {
    // The clock counts as UTC, so taking the offset away gives the true instant: 14:00 at +2 hours
    // is 12:00 UTC.
    return clock.toMSecsSinceEpoch() - qint64(offsetSeconds(clock)) * 1000;
}
