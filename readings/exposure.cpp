// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposure.h"

#include "reading_spans.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

constexpr qint64 SecondsPerDay = 86400;

// A reading on the time line of one run of logged time without a break.
struct Piece {
    double ppm;
    qint64 start; // seconds after the run began
    qint64 seconds;
    qint64 end() const { return start + seconds; }
};

// Value × time summed from the start of a run to x, for x that never go back.
class RunningSum {
public:
    explicit RunningSum(const QList<Piece> &pieces) : m_pieces(pieces) {}

    double at(qint64 x) {
        while (m_next < m_pieces.size() && m_pieces[m_next].end() <= x) {
            m_sum += m_pieces[m_next].ppm * double(m_pieces[m_next].seconds);
            ++m_next;
        }
        if (m_next == m_pieces.size())
            return m_sum;
        return m_sum + m_pieces[m_next].ppm * double(x - m_pieces[m_next].start);
    }

private:
    const QList<Piece> &m_pieces;
    qsizetype m_next = 0;
    double m_sum = 0;
};

struct Window {
    double sum = 0;
    qint64 start = 0;
};

// The highest sum over `window` seconds inside one run. The sum is piecewise
// linear in where the window starts, so its highest value comes with one edge
// of the window on the edge of a piece.
std::optional<Window> highestWindow(const QList<Piece> &run, qint64 window) {
    const qint64 total = run.isEmpty() ? 0 : run.last().end();
    if (total < window)
        return std::nullopt;
    std::optional<Window> best;
    auto scan = [&](auto startOf) {
        RunningSum behind(run), ahead(run);
        for (const Piece &piece : run) {
            const qint64 start = startOf(piece);
            if (start < 0 || start > total - window)
                continue;
            const double before = behind.at(start);
            const double sum = ahead.at(start + window) - before;
            if (!best || sum > best->sum)
                best = Window{sum, start};
        }
    };
    scan([](const Piece &piece) { return piece.start; });
    scan([&](const Piece &piece) { return piece.end() - window; });
    return best;
}

StelFigure highestStel(const QList<LogReading> &records, const QList<ReadingSpan> &spans,
                       qint64 interval) {
    StelFigure stel;
    if (interval > StelSeconds) {
        stel.missing = StelFigure::Missing::IntervalTooLong;
        return stel;
    }
    std::optional<Window> best;
    QDateTime bestRunStart;
    QList<Piece> run;
    QDateTime runStart;
    auto closeRun = [&] {
        if (const auto window = highestWindow(run, StelSeconds);
            window && (!best || window->sum > best->sum)) {
            best = window;
            bestRunStart = runStart;
        }
        run.clear();
    };
    for (qsizetype i = 0; i < records.size(); ++i) {
        // A run breaks where the reading before stopped standing before this one came.
        if (i > 0 && records[i - 1].clock.secsTo(records[i].clock) != spans[i - 1].seconds) {
            closeRun();
            stel.windowsSkipped = true;
        }
        if (run.isEmpty())
            runStart = records[i].clock;
        run.append({records[i].ppm, run.isEmpty() ? 0 : run.last().end(), spans[i].seconds});
    }
    closeRun();
    if (!best) {
        stel.missing = StelFigure::Missing::NoQuarterHourLogged;
        return stel;
    }
    stel.ppm = best->sum / double(StelSeconds);
    stel.from = bestRunStart.addSecs(best->start);
    stel.to = stel.from.addSecs(StelSeconds);
    return stel;
}

// Value × time and time logged on each day of the meter's clock.
QList<DayExposure> exposureByDay(const QList<LogReading> &records,
                                 const QList<ReadingSpan> &spans) {
    struct Day {
        qint64 number;
        double sum;
        qint64 seconds;
    };
    QList<Day> days;
    for (qsizetype i = 0; i < records.size(); ++i) {
        qint64 from = records[i].clock.toSecsSinceEpoch();
        const qint64 to = from + spans[i].seconds;
        do {
            const qint64 day = from >= 0 ? from / SecondsPerDay : (from + 1) / SecondsPerDay - 1;
            const qint64 until = std::min(to, (day + 1) * SecondsPerDay);
            if (days.isEmpty() || days.last().number != day)
                days.append({day, 0, 0});
            days.last().sum += records[i].ppm * double(until - from);
            days.last().seconds += until - from;
            from = until;
        } while (from < to);
    }
    // A log whose clock went back comes to a day twice.
    std::stable_sort(days.begin(), days.end(),
                     [](const Day &a, const Day &b) { return a.number < b.number; });
    QList<DayExposure> result;
    for (qsizetype i = 0; i < days.size();) {
        Day total = days[i];
        while (++i < days.size() && days[i].number == total.number) {
            total.sum += days[i].sum;
            total.seconds += days[i].seconds;
        }
        result.append({QDate(1970, 1, 1).addDays(total.number), total.sum / double(TwaSeconds),
                       total.seconds, total.seconds > 0 ? total.sum / double(total.seconds) : 0});
    }
    return result;
}

} // namespace

ExposureSummary summariseExposure(const QList<LogReading> &records, const ExposureLimits &limits) {
    ExposureSummary summary;
    if (records.isEmpty())
        return summary;
    const qint64 interval = std::max<qint64>(limits.logIntervalSeconds, 0);
    const QList<ReadingSpan> spans = readingSpans(records, interval);
    summary.hasReadings = true;
    summary.peakPpm = records.first().ppm;
    summary.peakAt = records.first().clock;
    double sum = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const double ppm = records[i].ppm;
        if (ppm > summary.peakPpm) {
            summary.peakPpm = ppm;
            summary.peakAt = records[i].clock;
        }
        sum += ppm * double(spans[i].seconds);
        summary.loggedSeconds += spans[i].seconds;
        summary.gaps += spans[i].gapAfter;
        if (ppm >= limits.peakAlarm)
            summary.secondsAtPeakAlarm += spans[i].seconds;
        if (ppm >= limits.stelAlarm)
            summary.secondsAtStelAlarm += spans[i].seconds;
    }
    if (summary.loggedSeconds > 0)
        summary.loggedAveragePpm = sum / double(summary.loggedSeconds);
    summary.stel = highestStel(records, spans, interval);
    summary.days = exposureByDay(records, spans);
    return summary;
}

QString exposureMethod(const ExposureLimits &limits) {
    const qint64 interval = std::max<qint64>(limits.logIntervalSeconds, 0);
    return QCoreApplication::translate(
               "ExposureText",
               "The log interval, %1 s, is the most common step between readings. Each reading "
               "stands for the time until the next one, at most one log interval; time beyond "
               "that is not logged, and adds nothing (it is not counted as zero, nor as any "
               "level). A step longer than %2 log intervals is a gap. The 8-h TWA of each day "
               "of the meter's clock is the sum of value × time over that day, divided by 8 "
               "hours, whatever time was logged; the average over logged time divides the same "
               "sum by the time logged that day. The STEL is the highest average over 15 "
               "minutes of clock time that lie wholly inside logged time; 15 minutes that reach "
               "into unlogged time are not used, and with a log interval above 15 minutes there "
               "is no STEL. Time at or above an alarm level counts the readings at or above the "
               "level.")
        .arg(interval)
        .arg(GapInLogIntervals);
}
