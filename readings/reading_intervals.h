// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QList>

// The interval a meter logged at, found run by run: a meter's clock does not
// step exactly (60.1 s logged in whole seconds steps 60 and 61), and its
// interval may be changed part-way. A step within the tolerance of the
// interval keeps it; three steps in a row that agree with each other but not
// with the interval start a new one.

// The tolerance around an interval: 2 s or 2 %, whichever is more.
inline constexpr qint64 IntervalToleranceSeconds = 2;
inline constexpr qint64 IntervalTolerancePercent = 2;
qint64 intervalTolerance(qint64 intervalSeconds);
bool nearInterval(qint64 stepSeconds, qint64 intervalSeconds);

// The runs in order, the first from reading 0; one run of 0 s when no two
// readings are at different times; none without readings.
QList<IntervalRun> readingIntervals(const QList<LogReading> &records);
