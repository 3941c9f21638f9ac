// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QList>

// How long each reading of a log stands for. A reading holds until the next
// one; when the next comes more than one and a half log intervals later (or
// earlier, or never) there is a gap: the reading stands for one log interval
// and the rest is time with no readings, not time at zero.

struct ReadingSpan {
    qint64 seconds = 0;
    bool gapAfter = false;
};

// Steps longer than this many log intervals are gaps.
inline constexpr double GapInLogIntervals = 1.5;

QList<ReadingSpan> readingSpans(const QList<LogReading> &records, qint64 logIntervalSeconds);
