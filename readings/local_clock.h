// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <limits>

// Places the meter's clock readings (see LogReading::clock) in the PC's time
// zone. Zones change their offset only on a quarter hour, so the offset is
// looked up once a quarter hour rather than for every reading; away from the
// zone's changes it is not looked up again until the next change is near.
class LocalClock {
public:
    // The same wall-clock reading with the zone's offset from UTC.
    QDateTime withOffset(const QDateTime &clock);
    qint64 msecsSinceEpoch(const QDateTime &clock);

private:
    int offsetSeconds(const QDateTime &clock);

    void findSteadyStretch(qint64 seconds);

    qint64 m_quarter = std::numeric_limits<qint64>::min();
    int m_offset = 0;
    // Wall-clock seconds in which m_offset holds whatever the quarter hour.
    qint64 m_steadyFrom = 0, m_steadyTo = 0;
};
