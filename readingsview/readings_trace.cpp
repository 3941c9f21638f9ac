// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_trace.h"

#include "local_clock.h"
#include "reading_intervals.h"
#include "reading_spans.h"

#include <algorithm>

namespace {

// What over-range readings are drawn at: the highest reading in range.
double overRangeDrawnAt(const QList<LogReading> &records) {
    // With no reading in range the result stays 0. Otherwise the first in-range value replaces the
    // 0 instead of competing with it, so values of -3 and -1 give -1 and not 0.
    double highest = 0;
    bool any = false;
    for (const LogReading &record : records) {
        if (!record.overRange) {
            highest = any ? std::max(highest, record.ppm) : record.ppm;
            any = true;
        }
    }
    return highest;
}

} // namespace

ReadingsTrace readingsTrace(const QList<LogReading> &records) {
    return readingsTrace(records, readingSpans(records, readingIntervals(records)));
}

// `spans` is indexed alongside `records`, so it must hold an entry for each reading.
ReadingsTrace readingsTrace(const QList<LogReading> &records, const QList<ReadingSpan> &spans) {
    ReadingsTrace trace;
    if (records.isEmpty())
        return trace;
    const double overRange = overRangeDrawnAt(records);
    trace.points.reserve(records.size());
    LocalClock clock;
    trace.firstX = trace.lastX = double(clock.msecsSinceEpoch(records.first().clock));
    // Seeded from the first reading, not from 0, so that the range of y covers only values that
    // are drawn.
    trace.lowest = trace.highest = records.first().overRange ? overRange : records.first().ppm;
    qsizetype earliest = 0, latest = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const LogReading &record = records[i];
        const QPointF point(double(clock.msecsSinceEpoch(record.clock)),
                            record.overRange ? overRange : record.ppm);
        trace.points.append(point);
        // The last reading closes its stretch whether or not a gap follows. Five readings with a
        // gap after the third give the ends 3 and 5.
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
    // The earliest and latest by clock, which need not be the first and last of the log.
    trace.spansYears = records[earliest].clock.date().year() != records[latest].clock.date().year();
    return trace;
}
