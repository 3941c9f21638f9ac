// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"
#include "reading_spans.h"

#include <QList>
#include <QPointF>

// The readings as the chart draws them: x the meter's clock placed in the
// PC's time zone (milliseconds since the epoch, as the chart's time axis
// counts), y the value, broken into stretches at the gaps of the log.
struct ReadingsTrace {
    QList<QPointF> points;          // in the order of the log
    QList<qsizetype> stretchEnds;   // one past the last point of each stretch
    double firstX = 0, lastX = 0;   // the earliest and the latest x
    double lowest = 0, highest = 0; // of y
    bool spansYears = false;        // readings in more than one calendar year
};

// Takes any number of readings; pure, so it may run away from the window.
ReadingsTrace readingsTrace(const QList<LogReading> &records);
// The same with how long each reading stands (readingSpans), when known.
ReadingsTrace readingsTrace(const QList<LogReading> &records, const QList<ReadingSpan> &spans);
