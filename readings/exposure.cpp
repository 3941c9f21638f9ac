// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposure.h"

#include "reading_intervals.h"
#include "reading_spans.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// Turns a log's readings into a peak, time-weighted averages, the highest 15-minute average and
// alarm times, and words the method behind them. The summary first settles what an over-range
// reading counts as, because the later sums use that value, then totals the log in one pass and
// hands the same lists to the STEL search and to the day or shift sums. The two lists run in
// parallel: spans[i] tells how long records[i] stands. Value × time is summed throughout and
// divided at the end by 15 minutes, 8 hours or the time logged.
constexpr qint64 SecondsPerDay = 86400;

// The readings `first` to `end` (one past the last) of one run of logged
// time without a break, each on its time line from the start of the run for
// as long as it stands. Not copied: a run may be the whole of a long log.
struct Run {
    // Held by reference, so both lists must outlive the run and keep their order while it is in
    // use.
    const QList<LogReading> &records;
    const QList<ReadingSpan> &spans;
    double overRange;
    qsizetype first = 0;
    qsizetype end = 0;
    // Must equal the spans of `first` to `end` added up: highestWindow() relies on it to keep its
    // windows inside the run.
    qint64 total = 0; // seconds

    double value(qsizetype i) const { return records[i].overRange ? overRange : records[i].ppm; }
    qint64 seconds(qsizetype i) const { return spans[i].seconds; }
};

// Value × time summed from the start of a run to x, for x that never go back.
class RunningSum {
public:
    explicit RunningSum(const Run &run) : m_run(run), m_next(run.first) {}

    // Readings wholly before x are added once and passed for good; the one x falls in adds its
    // part. A whole scan therefore walks the run once, but a smaller x than before would give a
    // wrong sum. With 10 ppm for 60 s and then 20 ppm for 60 s, at(90) is 600 + 20 × 30 = 1200.
    double at(qint64 x) {
        while (m_next < m_run.end && m_nextStart + m_run.seconds(m_next) <= x) {
            m_sum += m_run.value(m_next) * double(m_run.seconds(m_next));
            m_nextStart += m_run.seconds(m_next);
            ++m_next;
        }
        // At the very end of the run no reading is left to add a part of, and the next line would
        // read past the run.
        if (m_next == m_run.end)
            return m_sum;
        return m_sum + m_run.value(m_next) * double(x - m_nextStart);
    }

private:
    const Run &m_run;
    qsizetype m_next;
    qint64 m_nextStart = 0;
    double m_sum = 0;
};

// The sum is value × seconds, not yet an average, and the start is in seconds from the start of
// the run, not a clock time.
struct Window {
    double sum = 0;
    qint64 start = 0;
};

// The highest sum over `window` seconds inside one run. The sum is piecewise
// linear in where the window starts, so its highest value comes with one edge
// of the window on the edge of a reading's time.
std::optional<Window> highestWindow(const Run &run, qint64 window) {
    // A run of exactly the window's length still holds one window, starting at 0.
    if (run.total < window)
        return std::nullopt;
    std::optional<Window> best;
    // Each scan makes its own two sums, because its starts begin low again and RunningSum cannot
    // go back. Within a scan the starts never decrease, which is what both sums need.
    auto scan = [&](auto startOf) {
        RunningSum behind(run), ahead(run);
        qint64 pieceStart = 0;
        for (qsizetype i = run.first; i < run.end; ++i) {
            const qint64 start = startOf(pieceStart, run.seconds(i));
            pieceStart += run.seconds(i);
            // The window would stick out of the run. The piece start has already moved on, so
            // skipping here does not upset the later readings.
            if (start < 0 || start > run.total - window)
                continue;
            const double before = behind.at(start);
            const double sum = ahead.at(start + window) - before;
            // Strictly greater, so of equal windows the first one found is kept.
            if (!best || sum > best->sum)
                best = Window{sum, start};
        }
    };
    // Windows that begin where a reading begins.
    scan([](qint64 start, qint64) { return start; });
    // Windows that end where a reading ends. With 600 s each at 2, 9 and 1 ppm and a window of 900
    // s, the first scan finds at most 5400 + 300 = 5700, from 600 s; this one finds 600 + 5400 =
    // 6000, from 300 s.
    scan([&](qint64 start, qint64 seconds) { return start + seconds - window; });
    return best;
}

// Whether an over-range reading stands in [from, from + seconds) of a run.
bool overRangeIn(const Run &run, qint64 from, qint64 seconds) {
    qint64 start = 0;
    for (qsizetype i = run.first; i < run.end && start < from + seconds; ++i) {
        // The range is half open: a reading that ends exactly at `from` is outside it, and one
        // that stands for no time does not count.
        if (run.records[i].overRange && run.seconds(i) > 0 && start + run.seconds(i) > from)
            return true;
        start += run.seconds(i);
    }
    return false;
}

// The value a reading counts at: over range, at least the highest in range.
double countedValue(const LogReading &record, double overRange) {
    return record.overRange ? overRange : record.ppm;
}

// Cuts the log into runs without unlogged time, takes the highest window of each and keeps the
// highest of those. No window spans two runs.
StelFigure highestStel(const QList<LogReading> &records, const QList<ReadingSpan> &spans,
                       const QList<IntervalRun> &intervals, double overRange) {
    StelFigure stel;
    const auto shortest = std::min_element(
        intervals.begin(), intervals.end(),
        [](const IntervalRun &a, const IntervalRun &b) { return a.seconds < b.seconds; });
    // The shortest interval decides, so one stretch logged closely enough lets the search go on.
    // An interval of exactly 15 minutes is still accepted.
    if (shortest != intervals.end() && shortest->seconds > StelSeconds) {
        stel.missing = StelFigure::Missing::IntervalTooLong;
        stel.intervalSeconds = shortest->seconds;
        return stel;
    }
    std::optional<Window> best;
    QDateTime bestRunStart;
    Run run{records, spans, overRange};
    // Searches the run that ends before `end`, then starts the next one there. The clock of the
    // run's first reading is saved with the window, since `first` moves on.
    auto closeRun = [&](qsizetype end) {
        run.end = end;
        if (const auto window = highestWindow(run, StelSeconds);
            window && (!best || window->sum > best->sum)) {
            best = window;
            bestRunStart = records[run.first].clock;
            stel.lowerBound = overRangeIn(run, window->start, StelSeconds);
        }
        run.first = end;
        run.total = 0;
    };
    for (qsizetype i = 0; i < records.size(); ++i) {
        // A run breaks where the reading before stopped standing before this one came.
        if (i > 0 && records[i - 1].clock.secsTo(records[i].clock) != spans[i - 1].seconds) {
            // Close before adding this reading's span, which belongs to the new run. With 60 s
            // spans, a step of 600 s breaks the run; so does a clock that went back.
            closeRun(i);
            stel.windowsSkipped = true;
        }
        run.total += spans[i].seconds;
    }
    // The last run has no break after it to close it.
    closeRun(records.size());
    if (!best) {
        stel.missing = StelFigure::Missing::NoQuarterHourLogged;
        return stel;
    }
    stel.ppm = best->sum / double(StelSeconds);
    // Inside a run each step equals the span before it, so seconds from the run's start are also
    // seconds on the clock.
    stel.from = bestRunStart.addSecs(best->start);
    stel.to = stel.from.addSecs(StelSeconds);
    return stel;
}

// Value × time and time logged in one period.
struct PeriodSum {
    explicit PeriodSum(qint64 number) : key(number) {}
    qint64 key; // the day's number, or the shift's
    double sum = 0;
    qint64 seconds = 0;
    double values = 0; // the readings summed, for a period of no logged time
    qsizetype readings = 0;
    bool overRange = false;
    QDateTime from, to;
};

// The TWA divides by 8 hours whatever was logged: 4 hours at 10 ppm give 5 ppm, while the average
// over logged time is 10 ppm. A period without logged time must hold at least one reading, or the
// plain mean would divide by zero; both callers see to that.
PeriodExposure periodExposure(const PeriodSum &period, TwaPeriod kind) {
    PeriodExposure exposure;
    exposure.day =
        kind == TwaPeriod::CalendarDay ? QDate(1970, 1, 1).addDays(period.key) : period.from.date();
    if (kind == TwaPeriod::Shift) {
        exposure.from = period.from;
        exposure.to = period.to;
    }
    exposure.twaPpm = period.sum / double(TwaSeconds);
    exposure.loggedSeconds = period.seconds;
    exposure.loggedAveragePpm = period.seconds > 0 ? period.sum / double(period.seconds)
                                                   : period.values / double(period.readings);
    exposure.lowerBound = period.overRange;
    return exposure;
}

// Value × time and time logged on each day of the meter's clock.
QList<PeriodExposure> exposureByDay(const QList<LogReading> &records,
                                    const QList<ReadingSpan> &spans, double overRange) {
    QList<PeriodSum> days;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const double value = countedValue(records[i], overRange);
        qint64 from = records[i].clock.toSecsSinceEpoch();
        const qint64 to = from + spans[i].seconds;
        // Splits a span at each midnight it crosses: 60 s from 23:59:30 give 30 s to each day. The
        // body runs at least once, so a reading that stands for no time still reaches its day.
        do {
            // Rounds down before 1970 too, where plain division would round towards zero: second
            // -1 falls on day -1, and so does second -86400.
            const qint64 day = from >= 0 ? from / SecondsPerDay : (from + 1) / SecondsPerDay - 1;
            const qint64 until = std::min(to, (day + 1) * SecondsPerDay);
            if (days.isEmpty() || days.last().key != day)
                days.append(PeriodSum(day));
            PeriodSum &sum = days.last();
            sum.sum += value * double(until - from);
            sum.seconds += until - from;
            sum.overRange = sum.overRange || (records[i].overRange && until > from);
            // True on the first pass alone, so a reading that crosses midnight is counted once, on
            // the day it began.
            if (from == records[i].clock.toSecsSinceEpoch()) {
                sum.values += value;
                ++sum.readings;
            }
            from = until;
        } while (from < to);
    }
    // A log whose clock went back comes to a day twice.
    std::stable_sort(days.begin(), days.end(),
                     [](const PeriodSum &a, const PeriodSum &b) { return a.key < b.key; });
    QList<PeriodExposure> result;
    for (qsizetype i = 0; i < days.size();) {
        PeriodSum total = days[i];
        // After the sort, equal days lie side by side. The inner loop moves `i` past the ones it
        // adds, so the outer loop has no step of its own.
        while (++i < days.size() && days[i].key == total.key) {
            total.sum += days[i].sum;
            total.seconds += days[i].seconds;
            total.values += days[i].values;
            total.readings += days[i].readings;
            total.overRange = total.overRange || days[i].overRange;
        }
        result.append(periodExposure(total, TwaPeriod::CalendarDay));
    }
    return result;
}

// Value × time and time logged in each shift: logging without a break of
// ShiftBreakSeconds or more, across midnight or not.
QList<PeriodExposure> exposureByShift(const QList<LogReading> &records,
                                      const QList<ReadingSpan> &spans, double overRange) {
    QList<PeriodExposure> result;
    PeriodSum shift(0);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QDateTime &clock = records[i].clock;
        // The break runs from the latest time a reading stood to, not from its start: after a
        // reading at 10:00 that stands for 60 s, a new shift begins at 12:01 or later. A clock
        // that went back gives a negative step and no break.
        if (i > 0 && shift.to.secsTo(clock) >= ShiftBreakSeconds) {
            result.append(periodExposure(shift, TwaPeriod::Shift));
            shift = PeriodSum(shift.key + 1);
        }
        if (shift.readings == 0)
            shift.from = shift.to = clock;
        const double value = countedValue(records[i], overRange);
        shift.sum += value * double(spans[i].seconds);
        shift.seconds += spans[i].seconds;
        shift.values += value;
        ++shift.readings;
        shift.overRange = shift.overRange || (records[i].overRange && spans[i].seconds > 0);
        // The smaller and larger are taken because readings may come out of clock order; the shift
        // then covers them all.
        shift.from = std::min(shift.from, clock);
        shift.to = std::max(shift.to, clock.addSecs(spans[i].seconds));
    }
    if (shift.readings > 0)
        result.append(periodExposure(shift, TwaPeriod::Shift));
    return result;
}

// The first entry is the interval the log starts with, not a change. Each run's `first` must be an
// index into these records.
QList<IntervalChange> intervalChanges(const QList<LogReading> &records,
                                      const QList<IntervalRun> &runs) {
    QList<IntervalChange> changes;
    for (const IntervalRun &run : runs)
        changes.append({records[run.first].clock, run.seconds});
    return changes;
}

} // namespace

ExposureSummary summariseExposure(const QList<LogReading> &records, const ExposureLimits &limits) {
    const QList<IntervalRun> intervals = readingIntervals(records);
    return summariseExposure(records, intervals, readingSpans(records, intervals), limits);
}

// Needs one span for each record, in the same order, and intervals found from the same records. An
// empty log returns early, because the code below takes the first record.
ExposureSummary summariseExposure(const QList<LogReading> &records,
                                  const QList<IntervalRun> &intervals,
                                  const QList<ReadingSpan> &spans, const ExposureLimits &limits) {
    ExposureSummary summary;
    if (records.isEmpty())
        return summary;
    summary.hasReadings = true;
    summary.intervals = intervalChanges(records, intervals);
    bool anyInRange = false;
    for (const LogReading &record : records) {
        if (record.overRange)
            continue;
        // The first reading in range is taken as it is, so the starting 0 does not enter the
        // comparison. Readings of 3.0, over range and 7.5 make the over-range one count as 7.5; if
        // all are over range, it stays 0.
        summary.overRangeCountedAs =
            anyInRange ? std::max(summary.overRangeCountedAs, record.ppm) : record.ppm;
        anyInRange = true;
    }
    const double overRange = summary.overRangeCountedAs;
    summary.peakAt = records.first().clock;
    summary.peakPpm = countedValue(records.first(), overRange);
    summary.peakOverRange = records.first().overRange;
    double sum = 0, values = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const LogReading &record = records[i];
        const double value = countedValue(record, overRange);
        // The first over-range reading becomes the peak and stays it, even where an in-range one
        // has the same value. Among in-range readings the earliest of equal peaks is kept.
        if (!summary.peakOverRange && (record.overRange || value > summary.peakPpm)) {
            summary.peakPpm = value;
            summary.peakAt = record.clock;
            summary.peakOverRange = record.overRange;
        }
        sum += value * double(spans[i].seconds);
        values += value;
        summary.loggedSeconds += spans[i].seconds;
        summary.gaps += spans[i].gapAfter;
        if (record.overRange) {
            summary.secondsOverRange += spans[i].seconds;
            summary.averageLowerBound = true;
        }
        // Readings in another unit cannot be compared with levels in ppm, so both alarm times stay
        // 0. Anything added below this is skipped for such logs.
        if (!limits.alarmsApply())
            continue;
        // Over range is above any alarm level the meter's range allows.
        if (record.overRange || value >= limits.peakAlarm)
            summary.secondsAtPeakAlarm += spans[i].seconds;
        if (record.overRange || value >= limits.stelAlarm)
            summary.secondsAtStelAlarm += spans[i].seconds;
    }
    // With no time logged, as in a log of one reading, the readings themselves.
    summary.loggedAveragePpm = summary.loggedSeconds > 0 ? sum / double(summary.loggedSeconds)
                                                         : values / double(records.size());
    summary.stel = highestStel(records, spans, intervals, overRange);
    summary.days = limits.period == TwaPeriod::Shift ? exposureByShift(records, spans, overRange)
                                                     : exposureByDay(records, spans, overRange);
    return summary;
}

namespace {
// Shares its translation context with the class of that name that words the figures, so
// translators find both sets of sentences together.
class Method {
    Q_DECLARE_TR_FUNCTIONS(ExposureText)
public:
    static QString text(const ExposureLimits &limits);
};
} // namespace

QString exposureMethod(const ExposureLimits &limits) {
    return Method::text(limits);
}

// Builds the text from the same constants and conditions the figures use, so a changed tolerance
// or break length shows here by itself. The fixed words, such as 8 hours and 15 minutes, must be
// changed by hand.
QString Method::text(const ExposureLimits &limits) {
    QString method =
        tr("The log interval is found run by run: a step within %1 s or %2 % of the interval, "
           "whichever is more, keeps it, and three steps in a row that agree on another "
           "interval change it. Each reading stands for its own step to the next one, as long "
           "as the step is at most %3 times its log interval or within that tolerance; a longer "
           "step is a gap, and the reading stands for one log interval. Time beyond that is not "
           "logged, and adds nothing (it is not counted as zero, nor as any level). A reading "
           "at the same time as the next stands for no time; where the clock goes back the log "
           "breaks. ")
            .arg(IntervalToleranceSeconds)
            .arg(IntervalTolerancePercent)
            .arg(GapInLogIntervals);
    method += limits.period == TwaPeriod::Shift
                  ? tr("The 8-h TWA of each shift (logging without a break of %1 hours or "
                       "more, across midnight or not) is the sum of value × time over the "
                       "shift, divided by 8 hours, whatever time was logged; ")
                        .arg(ShiftBreakSeconds / 3600)
                  : tr("The 8-h TWA of each day of the meter's clock is the sum of value × time "
                       "over that day, divided by 8 hours, whatever time was logged; ");
    method += tr("the average over logged time divides the same sum by the time logged. The "
                 "STEL is the highest average over 15 minutes of clock time that lie wholly "
                 "inside logged time; 15 minutes that reach into unlogged time are not used, and "
                 "with a log interval above 15 minutes there is no STEL. Over-range readings "
                 "count as the highest reading in range, which the meter's range is at least: "
                 "figures that include them are lower bounds. ");
    // The same test that decides whether alarm time is counted, so the sentence matches the
    // figures.
    method += limits.alarmsApply()
                  ? tr("Time at or above an alarm level counts the readings at or above the "
                       "level, and the over-range readings.")
                  : tr("The alarm levels are in ppm and the readings in %1: they are not "
                       "compared.")
                        .arg(unitSymbol(limits.unit));
    return method;
}
