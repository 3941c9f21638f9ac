// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_decimation.h"

#include <algorithm>
#include <vector>

namespace {

// A run of neighbouring points on one pixel column, of which the lowest and
// the highest are drawn.
class ColumnRun {
public:
    // Holds a reference only: the list must outlive the run.
    explicit ColumnRun(QList<QPointF> &into) : m_into(into) {}

    // Points must come in the line's order, as a change of column is what closes a run.
    void add(qsizetype column, const QPointF &point) {
        if (m_count > 0 && column != m_column)
            flush();
        m_column = column;
        // Strict comparisons, here and below, keep the first of equal values. In a flat run both
        // extremes are therefore its first point, and flush writes one point instead of two.
        if (m_count == 0 || point.y() < m_lowest.y()) {
            m_lowest = point;
            m_lowestAt = m_count;
        }
        if (m_count == 0 || point.y() > m_highest.y()) {
            m_highest = point;
            m_highestAt = m_count;
        }
        ++m_count;
    }

    // Ends the run: its lowest and highest points, the earlier one first.
    void flush() {
        if (m_count == 0)
            return;
        if (m_lowestAt == m_highestAt) {
            m_into.append(m_lowest);
        } else {
            // Positions in the run decide the order: for values 3, 1, 5, 1 the lowest is at 1 and
            // the highest at 2, so 1 is written before 5.
            m_into.append(m_lowestAt < m_highestAt ? m_lowest : m_highest);
            m_into.append(m_lowestAt < m_highestAt ? m_highest : m_lowest);
        }
        // Resetting the count is enough, since the next add overwrites both extremes when it is 0.
        m_count = 0;
    }

private:
    QList<QPointF> &m_into;
    qsizetype m_column = 0;
    qsizetype m_count = 0;
    QPointF m_lowest, m_highest;
    qsizetype m_lowestAt = 0, m_highestAt = 0;
};

} // namespace

QList<QPointF> decimatedLine(std::span<const QPointF> line, double from, double to, int columns) {
    QList<QPointF> drawn;
    // Written as !(to > from) so that a NaN bound is turned away too, before the division below.
    if (line.empty() || !(to > from) || columns < 1)
        return drawn;
    const double perColumn = (to - from) / columns;
    // Points off the plot stand in their own column on either side.
    auto columnOf = [&](double x) -> qsizetype {
        if (x < from)
            return -1;
        if (x > to)
            return columns;
        // x equal to `to` would give `columns`, the column for points beyond the plot. From 0 to
        // 100 in 10 columns, x = 100 gives 10 and is held at 9.
        return std::min<qsizetype>(qsizetype((x - from) / perColumn), columns - 1);
    };
    // Tests for overlap, so a segment that crosses the whole plot counts although both its ends
    // lie outside: 50 to 250 shows on a plot from 100 to 200.
    auto segmentShows = [&](qsizetype a, qsizetype b) {
        return std::min(line[a].x(), line[b].x()) <= to &&
               std::max(line[a].x(), line[b].x()) >= from;
    };
    ColumnRun run(drawn);
    const qsizetype last = qsizetype(line.size()) - 1;
    qsizetype firstShown = -1, lastShown = -1;
    for (qsizetype i = 0; i <= last; ++i) {
        const bool shows = (i > 0 && segmentShows(i - 1, i)) ||
                           (i < last && segmentShows(i, i + 1)) ||
                           (line[i].x() >= from && line[i].x() <= to);
        if (!shows) {
            run.flush();
            continue;
        }
        run.add(columnOf(line[i].x()), line[i]);
        if (firstShown < 0)
            firstShown = i;
        lastShown = i;
    }
    // The last run is still pending here. After this flush `drawn` holds a point whenever
    // firstShown is set, which first() and last() below rely on.
    run.flush();
    // The line starts and ends where it does, not at its first column's extremes.
    if (firstShown >= 0 && drawn.first() != line[firstShown])
        drawn.prepend(line[firstShown]);
    // A last column with values 5, 9, 2, 4 has written 9 and 2, so the closing 4 is added here.
    if (lastShown >= 0 && drawn.last() != line[lastShown])
        drawn.append(line[lastShown]);
    return drawn;
}

QList<QPointF> decimatedDots(std::span<const QPointF> dots, const QRectF &shown, QSizeF plotSize,
                             qreal cellPixels) {
    QList<QPointF> drawn;
    // At least one column and one row, even on a plot smaller than a cell, so the grid has a cell
    // and the limits below stay at 0 or more.
    const qsizetype columns = std::max<qsizetype>(1, qsizetype(plotSize.width() / cellPixels));
    const qsizetype rows = std::max<qsizetype>(1, qsizetype(plotSize.height() / cellPixels));
    if (!(shown.width() > 0) || !(shown.height() > 0))
        return drawn;
    std::vector<bool> taken(size_t(columns * rows), false);
    for (const QPointF &dot : dots) {
        if (!shown.contains(dot))
            continue;
        // QRectF::contains includes the edges, so a dot on the far edge would land one past the
        // last column; min puts it in the last. The row works alike.
        const qsizetype column = std::min(
            columns - 1, qsizetype((dot.x() - shown.left()) / shown.width() * double(columns)));
        const qsizetype row =
            std::min(rows - 1, qsizetype((dot.y() - shown.top()) / shown.height() * double(rows)));
        // `auto` is vector<bool>'s proxy here, so setting `cell` marks the grid itself; a plain
        // bool would change only a copy.
        auto cell = taken[size_t(row * columns + column)];
        if (cell)
            continue;
        cell = true;
        drawn.append(dot);
    }
    return drawn;
}
