// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QList>

// How long each reading of a log stands for. A reading stands for its own
// step to the next one, as long as that step is a step the meter makes: up
// to one and a half of its log interval, or the interval and its tolerance.
// A longer step is a gap: the reading stands for one log interval, and the
// time beyond is unlogged, not time at zero. A step back in time breaks the
// log there too; a reading at the same time as the next stands for no time.

// Eight bytes: a log may hold millions of readings.
struct ReadingSpan {
    qint64 seconds : 63 = 0;
    bool gapAfter : 1 = false;
};
static_assert(sizeof(ReadingSpan) == 8);

// Steps longer than this many log intervals are gaps.
inline constexpr double GapInLogIntervals = 1.5;

QList<ReadingSpan> readingSpans(const QList<LogReading> &records,
                                const QList<IntervalRun> &intervals);
