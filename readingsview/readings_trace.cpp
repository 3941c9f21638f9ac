// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_trace.h"

#include "local_clock.h"
#include "reading_spans.h"

#include <algorithm>

ReadingsTrace readingsTrace(const QList<LogReading> &records, qint64 logIntervalSeconds) {
    ReadingsTrace trace;
    if (records.isEmpty())
        return trace;
    const QList<ReadingSpan> spans = readingSpans(records, logIntervalSeconds);
    trace.points.reserve(records.size());
    LocalClock clock;
    trace.firstX = trace.lastX = double(clock.msecsSinceEpoch(records.first().clock));
    trace.lowest = trace.highest = records.first().ppm;
    qsizetype earliest = 0, latest = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const LogReading &record = records[i];
        const QPointF point(double(clock.msecsSinceEpoch(record.clock)), record.ppm);
        trace.points.append(point);
        if (spans[i].gapAfter || i + 1 == records.size())
            trace.stretchEnds.append(i + 1);
        if (point.x() < trace.firstX) {
            trace.firstX = point.x();
            earliest = i;
        }
        if (point.x() > trace.lastX) {
            trace.lastX = point.x();
            latest = i;
        }
        trace.lowest = std::min(trace.lowest, point.y());
        trace.highest = std::max(trace.highest, point.y());
    }
    trace.spansYears = records[earliest].clock.date().year() != records[latest].clock.date().year();
    return trace;
}
