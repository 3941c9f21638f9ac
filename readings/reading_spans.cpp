// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_spans.h"

QList<ReadingSpan> readingSpans(const QList<LogReading> &records, qint64 logIntervalSeconds) {
    const qint64 interval = std::max<qint64>(logIntervalSeconds, 1);
    QList<ReadingSpan> spans;
    spans.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const qint64 step =
            i + 1 < records.size() ? records[i].clock.secsTo(records[i + 1].clock) : -1;
        if (step >= 0 && step <= GapInLogIntervals * interval)
            spans.append({step, false});
        else
            spans.append({interval, i + 1 < records.size()});
    }
    return spans;
}
