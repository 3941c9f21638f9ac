// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_spans.h"

QList<ReadingSpan> readingSpans(const QList<LogReading> &records, qint64 logIntervalSeconds) {
    const qint64 interval = std::max<qint64>(logIntervalSeconds, 0);
    QList<ReadingSpan> spans;
    spans.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i + 1 == records.size()) {
            spans.append({interval, false});
            continue;
        }
        const qint64 step = records[i].clock.secsTo(records[i + 1].clock);
        if (step < 0)
            spans.append({interval, true});
        else
            spans.append({std::min(step, interval), step > GapInLogIntervals * double(interval)});
    }
    return spans;
}
