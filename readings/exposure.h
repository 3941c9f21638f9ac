// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The exposure a downloaded log shows, worked out from the readings over time.

struct ExposureLimits {
    double peakAlarm = 0; // ppm
    double stelAlarm = 0; // ppm
    qint64 logIntervalSeconds = 60;
};

// The highest average over a stretch of logged time: value × time summed, over
// the time. Gaps are left out of the stretch, so it may run across one.
struct WindowAverage {
    double ppm = 0;
    QDateTime from; // meter clock, like LogReading::clock
    QDateTime to;
    bool complete = false; // false: less was logged, the average is over all of it
    // The same sum over the whole window, as if it had none where nothing
    // was logged; the average itself when complete.
    double ppmOverWindow = 0;
};

struct ExposureSummary {
    bool hasReadings = false;
    double peakPpm = 0;
    QDateTime peakAt;
    qint64 loggedSeconds = 0;
    int gaps = 0;
    qint64 secondsAtPeakAlarm = 0; // at or above the peak alarm level
    qint64 secondsAtStelAlarm = 0; // at or above the STEL alarm level
    WindowAverage stel;            // over 15 minutes
    WindowAverage twa;             // over 8 hours
};

inline constexpr qint64 StelSeconds = 15 * 60;
inline constexpr qint64 TwaSeconds = 8 * 60 * 60;

ExposureSummary summariseExposure(const QList<LogReading> &records, const ExposureLimits &limits);

// A few sentences on how the figures are worked out, for the window and the report.
QString exposureMethod(const ExposureLimits &limits);
