// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"
#include "reading_spans.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The exposure a downloaded log shows, by the usual definitions: the 8-hour
// time-weighted average of each day, E = Σ Cᵢ·Tᵢ / 8 h, and the highest
// 15-minute average, over the time the log covers. Time not logged adds
// nothing: it is not known to be time at zero, nor time at any level.

// Where the alarm levels come from: the settings read from the meter, or the
// settings the program had loaded.
struct AlarmLevelsOrigin {
    QString instrumentId; // of the meter they were read from
    QDateTime readAt;     // PC time; invalid for the loaded settings
    bool fromMeter() const { return readAt.isValid(); }
};

// The periods each 8-hour TWA is worked out over.
enum class TwaPeriod : quint8 {
    CalendarDay, // each day of the meter's clock
    Shift,       // each stretch of logging without a break of ShiftBreakSeconds or more
};

struct ExposureLimits {
    double peakAlarm = 0; // ppm
    double stelAlarm = 0; // ppm
    AlarmLevelsOrigin alarmLevelsFrom;
    TwaPeriod period = TwaPeriod::CalendarDay;
    // The unit of the readings (LogReadings::unit): the alarm levels are in
    // ppm, and compared with readings in ppm only.
    LogUnit unit = LogUnit::Ppm;
    bool alarmsApply() const { return shownUnit(unit) == LogUnit::Ppm; }
};

// One period of the 8-hour TWA: a day of the meter's clock, or a shift.
struct PeriodExposure {
    QDate day;      // the day, or the day the shift began
    QDateTime from; // of a shift, meter clock
    QDateTime to;
    double twaPpm = 0; // Σ C·T in the period over 8 hours
    qint64 loggedSeconds = 0;
    double loggedAveragePpm = 0; // Σ C·T in the period over the time logged
    bool lowerBound = false;     // over-range readings in it: at least this
};

struct StelFigure {
    enum class Missing {
        None,
        IntervalTooLong,     // readings further apart than 15 minutes
        NoQuarterHourLogged, // no 15 minutes without unlogged time in them
    };
    Missing missing = Missing::None;
    double ppm = 0;
    QDateTime from; // meter clock, like LogReading::clock
    QDateTime to;
    // Some 15 minutes of the log reached into unlogged time and were not used.
    bool windowsSkipped = false;
    bool lowerBound = false;    // over-range readings in it: at least this
    qint64 intervalSeconds = 0; // the shortest log interval, when too long
};

// Where the log's interval changes.
struct IntervalChange {
    QDateTime from; // meter clock of the first reading at this interval
    qint64 seconds = 0;
};

struct ExposureSummary {
    bool hasReadings = false;
    double peakPpm = 0;
    QDateTime peakAt;
    bool peakOverRange = false;
    qint64 loggedSeconds = 0;
    int gaps = 0;
    double loggedAveragePpm = 0; // over all the time logged; of the readings when none was
    bool averageLowerBound = false;
    qint64 secondsAtPeakAlarm = 0; // at or above the peak alarm level
    qint64 secondsAtStelAlarm = 0; // at or above the STEL alarm level
    qint64 secondsOverRange = 0;
    // What over-range readings count as: the highest reading in range, which
    // the meter's range is at least.
    double overRangeCountedAs = 0;
    StelFigure stel;
    QList<PeriodExposure> days; // the periods of the TWA, in order
    QList<IntervalChange> intervals;
};

inline constexpr qint64 StelSeconds = 15 * 60;
inline constexpr qint64 TwaSeconds = 8 * 60 * 60;
// A break in logging this long or longer ends a shift.
inline constexpr qint64 ShiftBreakSeconds = 2 * 60 * 60;

ExposureSummary summariseExposure(const QList<LogReading> &records, const ExposureLimits &limits);
// The same with the log's intervals and spans, when they are needed elsewhere too.
ExposureSummary summariseExposure(const QList<LogReading> &records,
                                  const QList<IntervalRun> &intervals,
                                  const QList<ReadingSpan> &spans, const ExposureLimits &limits);

// A few sentences on how the figures are worked out, for the window and the report.
QString exposureMethod(const ExposureLimits &limits);
