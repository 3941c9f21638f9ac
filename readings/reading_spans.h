// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QList>

// How long each reading of a log stands for: the time until the next
// reading, at most one log interval. Time beyond that is unlogged, not time
// at zero; a step of more than one and a half log intervals (or a step back,
// or the end of the log) is a gap in the log.

struct ReadingSpan {
    qint64 seconds = 0;
    bool gapAfter = false;
};

// Steps longer than this many log intervals are gaps.
inline constexpr double GapInLogIntervals = 1.5;

QList<ReadingSpan> readingSpans(const QList<LogReading> &records, qint64 logIntervalSeconds);
