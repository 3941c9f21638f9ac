// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_intervals.h"

#include <QHash>

qint64 intervalTolerance(qint64 intervalSeconds) {
    return std::max<qint64>(IntervalToleranceSeconds,
                            (intervalSeconds * IntervalTolerancePercent + 99) / 100);
}

bool nearInterval(qint64 stepSeconds, qint64 intervalSeconds) {
    return intervalSeconds > 0 &&
           std::abs(stepSeconds - intervalSeconds) <= intervalTolerance(intervalSeconds);
}

namespace {

// Steps that agree with each other in a row to show a new interval: one or
// two odd steps are gaps or a clock set, not a new interval.
constexpr qsizetype StepsToChange = 3;

// The most common step between readings `from` to `to` (one past the last);
// near `around` only, when that is given.
qint64 mostCommonStep(const QList<LogReading> &records, qsizetype from, qsizetype to,
                      qint64 around = 0) {
    QHash<qint64, qsizetype> steps;
    // Counted a run of equal steps at a time: most steps repeat the one before.
    qint64 same = 0;
    qsizetype times = 0;
    for (qsizetype i = from + 1; i < to; ++i) {
        const qint64 step = records[i - 1].clock.secsTo(records[i].clock);
        if (step <= 0 || (around != 0 && !nearInterval(step, around)))
            continue;
        if (step != same && times > 0) {
            steps[same] += times;
            times = 0;
        }
        same = step;
        ++times;
    }
    if (times > 0)
        steps[same] += times;
    qint64 best = 0;
    qsizetype bestCount = 0;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

} // namespace

QList<IntervalRun> readingIntervals(const QList<LogReading> &records) {
    if (records.isEmpty())
        return {};
    QList<IntervalRun> runs{{0, mostCommonStep(records, 0, records.size())}};
    if (runs[0].seconds == 0)
        return runs;
    auto step = [&](qsizetype i) { return records[i].clock.secsTo(records[i + 1].clock); };
    const qsizetype steps = records.size() - 1;
    for (qsizetype i = 0; i + StepsToChange <= steps; ++i) {
        const qint64 first = step(i);
        if (first <= 0 || nearInterval(first, runs.last().seconds))
            continue;
        bool agree = true;
        for (qsizetype k = 1; k < StepsToChange && agree; ++k)
            agree = nearInterval(step(i + k), first);
        if (!agree)
            continue;
        if (runs.last().first == i)
            runs.last().seconds = first;
        else
            runs.append({i, first});
    }
    // Each run's interval is its most common step, not the step that began it.
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const qsizetype end = r + 1 < runs.size() ? runs[r + 1].first + 1 : records.size();
        const qint64 common = mostCommonStep(records, runs[r].first, end, runs[r].seconds);
        runs[r].seconds = common > 0 ? common : runs[r].seconds;
    }
    return runs;
}
