// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposure.h"

#include "reading_spans.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// A reading laid on the time line of logged time, which leaves gaps out.
struct Piece {
    double ppm;
    qint64 start; // logged seconds before it
    qint64 seconds;
    QDateTime clock;
    qint64 end() const { return start + seconds; }
};

QList<Piece> logTimeLine(const QList<LogReading> &records, const QList<ReadingSpan> &spans) {
    QList<Piece> pieces;
    qint64 start = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (spans[i].seconds == 0)
            continue;
        pieces.append({records[i].ppm, start, spans[i].seconds, records[i].clock});
        start += spans[i].seconds;
    }
    return pieces;
}

// Value × time summed from logged time 0 to x, for x that never go back.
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

// The meter's clock at logged time x; at a boundary, `closing` takes the end
// of the piece before rather than the start of the next.
QDateTime clockAt(const QList<Piece> &pieces, qint64 x, bool closing) {
    auto piece = std::partition_point(pieces.begin(), pieces.end(), [&](const Piece &p) {
        return closing ? p.end() < x : p.end() <= x;
    });
    if (piece == pieces.end())
        --piece;
    return piece->clock.addSecs(x - piece->start);
}

// The sum over a window is piecewise linear in where the window starts, so its
// highest value comes with one edge of the window on the edge of a piece.
WindowAverage highestAverage(const QList<Piece> &pieces, qint64 window) {
    const qint64 total = pieces.last().end();
    if (total <= window) {
        const double sum = RunningSum(pieces).at(total);
        return {sum / double(total), clockAt(pieces, 0, false), clockAt(pieces, total, true),
                total == window, sum / double(window)};
    }
    double best = -std::numeric_limits<double>::infinity();
    qint64 bestStart = 0;
    auto consider = [&](qint64 start, double sum) {
        if (sum > best) {
            best = sum;
            bestStart = start;
        }
    };
    auto scan = [&](auto startOf) {
        RunningSum behind(pieces), ahead(pieces);
        for (const Piece &piece : pieces) {
            const qint64 start = startOf(piece);
            if (start < 0 || start > total - window)
                continue;
            const double before = behind.at(start);
            consider(start, ahead.at(start + window) - before);
        }
    };
    scan([](const Piece &piece) { return piece.start; });
    scan([&](const Piece &piece) { return piece.end() - window; });
    return {best / double(window), clockAt(pieces, bestStart, false),
            clockAt(pieces, bestStart + window, true), true, best / double(window)};
}

} // namespace

ExposureSummary summariseExposure(const QList<LogReading> &records, const ExposureLimits &limits) {
    ExposureSummary summary;
    if (records.isEmpty())
        return summary;
    const QList<ReadingSpan> spans = readingSpans(records, limits.logIntervalSeconds);
    summary.hasReadings = true;
    summary.peakPpm = records.first().ppm;
    summary.peakAt = records.first().clock;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const double ppm = records[i].ppm;
        if (ppm > summary.peakPpm) {
            summary.peakPpm = ppm;
            summary.peakAt = records[i].clock;
        }
        summary.loggedSeconds += spans[i].seconds;
        summary.gaps += spans[i].gapAfter;
        if (ppm >= limits.peakAlarm)
            summary.secondsAtPeakAlarm += spans[i].seconds;
        if (ppm >= limits.stelAlarm)
            summary.secondsAtStelAlarm += spans[i].seconds;
    }
    const QList<Piece> pieces = logTimeLine(records, spans);
    summary.stel = highestAverage(pieces, StelSeconds);
    summary.twa = highestAverage(pieces, TwaSeconds);
    return summary;
}

QString exposureMethod(const ExposureLimits &limits) {
    const qint64 interval = std::max<qint64>(limits.logIntervalSeconds, 1);
    return QCoreApplication::translate(
               "ExposureText",
               "Each reading stands for the time until the next one. A step longer than %1 "
               "log intervals (%2 s) is a gap: the reading before it stands for one log "
               "interval (%3 s) and the rest is left out, not counted as zero. STEL is the "
               "highest average over 15 minutes of logged time, TWA the highest average over "
               "8 hours of logged time: value × time summed, over the time. With less time "
               "logged, the average is over all of it, and the sum over the whole 15 minutes or "
               "8 hours is given too, as if nothing was there where nothing was logged. Time "
               "above an alarm level counts the "
               "readings at or above the level.")
        .arg(GapInLogIntervals)
        .arg(qint64(GapInLogIntervals * interval))
        .arg(interval);
}
