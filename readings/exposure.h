// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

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

struct ExposureLimits {
    double peakAlarm = 0; // ppm
    double stelAlarm = 0; // ppm
    // As the log shows it (LogReadings::logIntervalSeconds): a reading stands
    // for the time until the next, at most this long.
    qint64 logIntervalSeconds = 60;
    AlarmLevelsOrigin alarmLevelsFrom;
};

// One day of the meter's clock.
struct DayExposure {
    QDate day;
    double twaPpm = 0; // Σ C·T that day over 8 hours
    qint64 loggedSeconds = 0;
    double loggedAveragePpm = 0; // Σ C·T that day over the time logged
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
};

struct ExposureSummary {
    bool hasReadings = false;
    double peakPpm = 0;
    QDateTime peakAt;
    qint64 loggedSeconds = 0;
    int gaps = 0;
    double loggedAveragePpm = 0;   // over all the time logged
    qint64 secondsAtPeakAlarm = 0; // at or above the peak alarm level
    qint64 secondsAtStelAlarm = 0; // at or above the STEL alarm level
    StelFigure stel;
    QList<DayExposure> days; // in date order
};

inline constexpr qint64 StelSeconds = 15 * 60;
inline constexpr qint64 TwaSeconds = 8 * 60 * 60;

ExposureSummary summariseExposure(const QList<LogReading> &records, const ExposureLimits &limits);

// A few sentences on how the figures are worked out, for the window and the report.
QString exposureMethod(const ExposureLimits &limits);
