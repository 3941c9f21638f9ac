// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_spans.h"

#include "reading_intervals.h"

// Walks the readings once, moving through the interval runs alongside, and gives each reading its
// step to the next or, at a gap, a step back or the last reading, its run's interval.
QList<ReadingSpan> readingSpans(const QList<LogReading> &records,
                                const QList<IntervalRun> &intervals) {
    QList<ReadingSpan> spans;
    spans.reserve(records.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        while (run + 1 < intervals.size() && intervals[run + 1].first <= i)
            ++run;
        const qint64 interval = intervals.isEmpty() ? 0 : intervals[run].seconds;
        if (i + 1 == records.size()) {
            spans.append({interval, false});
            continue;
        }
        const qint64 step = records[i].clock.secsTo(records[i + 1].clock);
        // The tolerance matters for short intervals: at 2 s, 1.5 intervals end at 3 s, but the
        // tolerance allows 4 s.
        const bool meterStep = step <= GapInLogIntervals * double(interval) ||
                               step <= interval + intervalTolerance(interval);
        if (step >= 0 && meterStep)
            spans.append({step, false});
        else
            spans.append({interval, true});
    }
    return spans;
}
