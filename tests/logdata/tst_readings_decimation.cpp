// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_decimation.h"

#include <QTest>

namespace {

// `count` points one apart from x = 0, all at `level` but for those in `marks`.
QList<QPointF> flatLine(int count, double level, const QList<QPointF> &marks = {}) {
    QList<QPointF> line;
    for (int i = 0; i < count; ++i)
        line.append(QPointF(i, level));
    // A mark replaces the point at the index given by its x, so x must be a whole number from 0 to
    // count - 1. {537, 123.4} replaces (537, 5) and the points stay in order of x.
    for (const QPointF &mark : marks)
        line[int(mark.x())] = mark;
    return line;
}

// Values climb from 0 to 99.6 in steps of 0.1 and fall back to 0 at every 997th point. Point 99699
// is 99 * 997 + 996 and so a top of 99.6; point 99999 is 299 past a drop, hence 29.9.
QList<QPointF> sawtooth(int count) {
    QList<QPointF> line;
    for (int i = 0; i < count; ++i)
        line.append(QPointF(i, i % 997 / 10.0));
    return line;
}

} // namespace

// Checks the two ways of thinning readings before they are drawn: decimatedLine() for a connected
// line, by columns, and decimatedDots() for single dots, by cells. Both must keep what the eye
// would see while staying within a bound on the points.
class TestReadingsDecimation : public QObject {
    Q_OBJECT
private slots:
    void keepsWhatShowsWithAtMostTwoPointsAColumn_data() {
        QTest::addColumn<QList<QPointF>>("line");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<QPointF>>("drawn"); // each of these must be drawn
        QTest::addColumn<int>("mostPoints");

        // The bound is two points for each of the 10 columns and two more for the ends: 2 * 10 + 2
        // = 22.
        QTest::newRow("a peak in a flat stretch")
            << flatLine(1000, 5, {{537, 123.4}}) << 0.0 << 999.0 << 10
            << QList<QPointF>{{537, 123.4}, {0, 5}, {999, 5}} << 22;
        QTest::newRow("a dip in a flat stretch") << flatLine(1000, 5, {{200, -3}}) << 0.0 << 999.0
                                                 << 10 << QList<QPointF>{{200, -3}} << 22;
        // A column is 99.9 wide here, so x = 10 and x = 20 share the first one, and it must keep
        // both its highest and its lowest point.
        QTest::newRow("a peak and a dip on one column")
            << flatLine(1000, 5, {{10, 90}, {20, 1}}) << 0.0 << 999.0 << 10
            << QList<QPointF>{{10, 90}, {20, 1}} << 22;
        QTest::newRow("fewer points than columns: all of them")
            << flatLine(5, 2, {{3, 8}}) << 0.0 << 4.0 << 100 << flatLine(5, 2, {{3, 8}}) << 5;
        // mid(39) of 62 points leaves x = 39 to 61: the 21 points of the span and one on each
        // side, 23 in all. The neighbours let the line run to the edges of the plot.
        QTest::newRow("zoomed in: the span and one neighbour each side")
            << flatLine(100, 1) << 40.0 << 60.0 << 100 << flatLine(62, 1).mid(39) << 23;
        // No reading lies between 4 and 6, yet the line from (0, 1) to (10, 3) crosses the span,
        // so both its ends are needed; (20, 1) is not.
        QTest::newRow("a span between two readings: the line across it")
            << QList<QPointF>{{0, 1}, {10, 3}, {20, 1}} << 4.0 << 6.0 << 100
            << QList<QPointF>{{0, 1}, {10, 3}} << 2;
        QTest::newRow("a span past the readings: nothing")
            << flatLine(100, 1) << 200.0 << 300.0 << 100 << QList<QPointF>{} << 0;
        QTest::newRow("100 000 readings on 880 columns")
            << sawtooth(100000) << 0.0 << 99999.0 << 880
            << QList<QPointF>{{996, 99.6}, {99699, 99.6}, {0, 0}, {99999, 29.9}} << 2 * 880 + 2;
    }
    void keepsWhatShowsWithAtMostTwoPointsAColumn() {
        QFETCH(QList<QPointF>, line);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, columns);
        QFETCH(QList<QPointF>, drawn);
        QFETCH(int, mostPoints);
        const QList<QPointF> points = decimatedLine(line, from, to, columns);
        for (const QPointF &point : drawn)
            QVERIFY2(
                points.contains(point),
                qPrintable(QStringLiteral("(%1, %2) is not drawn").arg(point.x()).arg(point.y())));
        QVERIFY2(points.size() <= mostPoints, qPrintable(QString::number(points.size())));
        // Only points of the line, in the line's order.
        for (qsizetype i = 0; i < points.size(); ++i) {
            QVERIFY(line.contains(points[i]));
            // Strictly rising x also rules out duplicates, such as a point that is both the
            // highest and the lowest of its column.
            QVERIFY(i == 0 || points[i - 1].x() < points[i].x());
        }
    }

    void keepsADotForEveryCellItCovers_data() {
        QTest::addColumn<QList<QPointF>>("dots");
        QTest::addColumn<QRectF>("shown");
        QTest::addColumn<QList<QPointF>>("drawn");
        QTest::addColumn<QList<QPointF>>("leftOut");
        QTest::addColumn<int>("mostDots");
        // On a plot of 100 x 100 pixels, cells of 2 pixels: 50 x 50 cells.
        const QRectF shown(0, 0, 100, 100);
        QTest::newRow("far apart on one column: all")
            << QList<QPointF>{{10, 1}, {10, 50}, {10, 99}} << shown
            << QList<QPointF>{{10, 1}, {10, 50}, {10, 99}} << QList<QPointF>{} << 3;
        // All three fall in the cell from 10 to 12 on both axes, so the first stands for the
        // others.
        QTest::newRow("on one cell: the first")
            << QList<QPointF>{{10, 10}, {10.5, 10.5}, {11.9, 11}} << shown
            << QList<QPointF>{{10, 10}} << QList<QPointF>{{10.5, 10.5}, {11.9, 11}} << 1;
        QTest::newRow("off the part shown: none")
            << QList<QPointF>{{-1, 5}, {50, 101}, {50, 50}} << shown << QList<QPointF>{{50, 50}}
            << QList<QPointF>{{-1, 5}, {50, 101}} << 1;
        QList<QPointF> dense = sawtooth(100000);
        // Dividing by 1000 puts the 100 000 dots at x = 0 to 99.999, inside the part shown, so
        // none is dropped for being outside.
        for (QPointF &dot : dense)
            dot.rx() /= 1000;
        // The dot at x = 60 rises above the sawtooth's top of 99.6. It is the first in its cell,
        // and 50 * 50 cells allow 2500 dots at most.
        dense[60000].setY(99.9);
        QTest::newRow("a peak among 100 000 dots")
            << dense << shown << QList<QPointF>{{60, 99.9}, {0, 0}} << QList<QPointF>{} << 50 * 50;
    }
    void keepsADotForEveryCellItCovers() {
        QFETCH(QList<QPointF>, dots);
        QFETCH(QRectF, shown);
        QFETCH(QList<QPointF>, drawn);
        QFETCH(QList<QPointF>, leftOut);
        QFETCH(int, mostDots);
        // The plot has as many pixels as the shown part has units, so a cell of 2 pixels is also 2
        // units wide and high.
        const QList<QPointF> kept = decimatedDots(dots, shown, QSizeF(100, 100), 2);
        for (const QPointF &dot : drawn)
            QVERIFY2(kept.contains(dot),
                     qPrintable(QStringLiteral("(%1, %2) is not drawn").arg(dot.x()).arg(dot.y())));
        for (const QPointF &dot : leftOut)
            QVERIFY(!kept.contains(dot));
        QVERIFY2(kept.size() <= mostDots, qPrintable(QString::number(kept.size())));
    }

    // The highest and lowest of every column are drawn, so nothing between two
    // drawn points stands out beyond them.
    void noReadingLiesOutsideWhatIsDrawnOfItsColumn() {
        const QList<QPointF> line = sawtooth(20000);
        const int columns = 300;
        const QList<QPointF> points = decimatedLine(line, 0, 19999, columns);
        const double perColumn = 19999.0 / columns;
        // The starting limits are the wrong way round, so a column without a drawn point fails for
        // any reading in it.
        QList<double> lowest(columns, 1e9), highest(columns, -1e9);
        for (const QPointF &point : points) {
            // The last reading, x = 19999, works out as column 300, one past the end; min() puts
            // it in column 299.
            const int column = std::min(int(point.x() / perColumn), columns - 1);
            lowest[column] = std::min(lowest[column], point.y());
            highest[column] = std::max(highest[column], point.y());
        }
        // Every reading is tested, not just the drawn ones, against the range drawn for its own
        // column.
        for (const QPointF &point : line) {
            const int column = std::min(int(point.x() / perColumn), columns - 1);
            QVERIFY(point.y() >= lowest[column] && point.y() <= highest[column]);
        }
    }
};

QTEST_MAIN(TestReadingsDecimation)
#include "tst_readings_decimation.moc"
