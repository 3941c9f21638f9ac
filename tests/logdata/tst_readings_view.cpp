// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_log_fixture.h"
#include "readings_chart_view.h"
#include "readings_trace_item.h"
#include "readings_view.h"
#include "shown_text.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QSemaphore>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

namespace {

// The recorder range of 1000 is offered to the view, but its axis uses it only once the check box
// is ticked.
const ReadingsChartOptions Options{{100, 50, {}}, 1000};

// A view with a log already in it. The view owns the chart and the table, so both pointers are
// good only as long as this object lives.
struct Shown {
    ReadingsView view;
    ReadingsChartView *chart;
    QTableView *table;

    // Prepares the readings in the calling thread, so they are in the view when the constructor
    // returns. The window may not be on screen yet: tests that use pixels, focus or keys wait for
    // it to be exposed first.
    explicit Shown(const QByteArray &log) {
        view.showReadings(prepareReadings(parseLogReadings(log, QDate(2026, 12, 15)), Options));
        view.resize(900, 700);
        view.show();
        chart = view.findChild<ReadingsChartView *>();
        table = view.findChild<QTableView *>();
    }

    // Looked up at each call, so a test reads the axis the chart has now, also after a zoom or new
    // readings.
    QDateTimeAxis *time() const {
        return qobject_cast<QDateTimeAxis *>(chart->chart()->axes(Qt::Horizontal).value(0));
    }
    QValueAxis *value() const {
        return qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Vertical).value(0));
    }
    // The label that says what `about` is.
    QLabel *label(const QString &about) const {
        // A value's label has its caption as accessible description, so that is what it is found
        // by. Null means there is no such value, which the TWA test uses to check that a day's
        // line has gone. Labels should be looked up again after the figures change.
        for (QLabel *label : view.findChildren<QLabel *>()) {
            if (label->accessibleDescription() == about)
                return label;
        }
        return nullptr;
    }
};

// A night shift, 22:00 to 06:00 at 20 ppm.
QByteArray nightShift() {
    // The last of the 480 readings is at 05:59, so 120 fall on 1 January and 360 on 2 January.
    QByteArray text;
    const QDateTime start(QDate(2027, 1, 1), QTime(22, 0), Qt::UTC);
    for (int i = 0; i < 8 * 60; ++i)
        text += start.addSecs(60 * i).toString(QStringLiteral("MM/dd/yy HH:mm:ss")).toLatin1() +
                " 20.0\r\n";
    return text;
}

// Quotes a CSV field and doubles the quotes inside it: a"b becomes "a""b". Commas and quotes in a
// name then stay within their field.
QByteArray csvQuoted(const QString &text) {
    return '"' + text.toUtf8().replace('"', "\"\"") + '"';
}

// `count` readings a minute apart, all 5 ppm but one of 321.5 ppm at `peakAt`.
QByteArray longLog(int count, int peakAt) {
    // The index is also the number of minutes since the start, which lets a test work out where
    // the peak lies. A peakAt outside 0 to count - 1 gives a log without the peak.
    QByteArray text;
    const QDateTime start(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < count; ++i)
        text += start.addSecs(60 * i).toString(QStringLiteral("MM/dd/yy  HH:mm:ss")).toLatin1() +
                (i == peakAt ? "     321.5\r\n" : "       5.0\r\n");
    return text;
}

// The readings drawn now, all stretches together.
QList<QPointF> drawnReadings(QChart *chart) {
    // Lines are collected before dots, so the first point is the earliest drawn only when no lone
    // reading comes before the first line. longLog has no gaps and meets this.
    QList<QPointF> points;
    for (QGraphicsItem *item : chart->childItems()) {
        if (auto *trace = dynamic_cast<ReadingsTraceItem *>(item)) {
            for (const QList<QPointF> &line : trace->drawn().lines)
                points += line;
            points += trace->drawn().dots;
        }
    }
    return points;
}

// The length of time the axis shows, in seconds, while the chart's x values are in milliseconds.
qint64 span(QDateTimeAxis *axis) {
    return axis->min().secsTo(axis->max());
}

} // namespace

class TestReadingsView : public QObject {
    Q_OBJECT
private slots:
    void showsTheReadingsTheirSummaryAndMethod() {
        Shown shown(dayLog());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QCOMPARE(shown.table->model()->rowCount(), 660);
        // Row 120 is two hours after the start at 06:00, at one reading a minute.
        QCOMPARE(shown.table->model()->index(120, 0).data().toString(),
                 QStringLiteral("2027-09-24 08:00:00"));
        QCOMPARE(shown.table->model()->index(120, 1).data().toString(), QStringLiteral("123.4"));
        QCOMPARE(shown.table->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Date and time"));
        QCOMPARE(shown.label(QStringLiteral("Peak"))->text(),
                 QStringLiteral("123.4 ppm at 2027-09-24 08:00:00"));
        QVERIFY(shown.label(QStringLiteral("How the figures are worked out"))
                    ->text()
                    .contains(QStringLiteral("gap")));
        QVERIFY(shown.label(QStringLiteral("How the log was read"))
                    ->text()
                    .startsWith(QStringLiteral("Read as: date (month first), time,")));
    }

    void saysWhichLinesItCouldNotRead() {
        Shown shown("09/24/27 14:05:09 1.0\r\nnoise\r\n09/24/27 14:06:09 1.0\r\n??\r\n");
        QLabel *readAs = shown.label(QStringLiteral("How the log was read"));
        QVERIFY(readAs->isVisible());
        QVERIFY2(readAs->text().contains(
                     QStringLiteral("2 lines not understood: line 2 'noise', line 4 '\?\?'.")),
                 qPrintable(readAs->text()));
    }

    // IDs, a unit and lines from the log are never taken for markup: each
    // cell and tooltip shows them as they stand.
    void logTextIsShownAsPlainText() {
        QByteArray log = "INST ID,USER ID,DATE,TIME,GAS [<b>x</b>]\r\n";
        QStringList ids;
        // Every name is trimmed, padded with 64 x and cut, so each ID is exactly 50 characters
        // long, whatever the length of the name.
        for (const QString &name : htmlLookingNames()) {
            // Longer than a cell shows, so that the tooltip has it all.
            const QString id = (name.trimmed() + QString(64, u'x')).first(50);
            // The minute goes up with each row from 10, which keeps it at two digits and the times
            // apart. It stays a valid minute for up to 50 names.
            log += csvQuoted(id) + ',' + csvQuoted(id) +
                   ",09/24/27,10:" + QByteArray::number(10 + ids.size()) + ":00,1.0\r\n";
            ids << id;
        }
        // This is no reading, so it adds no row. Its text turns up in the label that lists the
        // lines not understood.
        log += "<img src=\"/dev/zero\"> 5\r\n";
        Shown shown(log);
        const QAbstractItemModel *model = shown.table->model();
        QCOMPARE(model->rowCount(), ids.size());
        for (int row = 0; row < ids.size(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString cell = model->index(row, column).data().toString();
                const QVariant tip = model->index(row, column).data(Qt::ToolTipRole);
                // From the third column on the cells hold IDs: 40 of the 50 characters and an
                // ellipsis, with the whole ID in the tooltip. The first two, time and value, are
                // short enough to need none.
                if (column >= 2) {
                    QCOMPARE(cell, ids[row].first(40) + u'…');
                    QCOMPARE(textAsShown(tip.toString()), ids[row]);
                } else {
                    QVERIFY(tip.isNull());
                }
            }
        }
        QLabel *readAs = shown.label(QStringLiteral("How the log was read"));
        // The text as displayed must equal the text as set: if the label took the tags for markup
        // they would vanish from what is shown.
        QCOMPARE(textShownBy(*readAs), readAs->text());
        QVERIFY2(readAs->text().contains(QStringLiteral(" in '<b>x</b>'")) &&
                     readAs->text().contains(QStringLiteral("'<img src=\"/dev/zero\"> 5'")),
                 qPrintable(readAs->text()));
        QCOMPARE(textShownBy(*shown.label(QStringLiteral("Instrument"))),
                 shown.label(QStringLiteral("Instrument"))->text());
    }

    // A night shift makes two calendar days, or one shift, as the user chooses.
    void theTWAPeriodsAreChosenInTheView() {
        Shown shown(nightShift());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QVERIFY(shown.label(QStringLiteral("8-h TWA, 2027-01-01")));
        QVERIFY(shown.label(QStringLiteral("8-h TWA, 2027-01-02")));
        auto *periods = shown.view.findChild<QComboBox *>();
        periods->setFocus();
        // Down picks the next entry of the focused box. The figures are then worked out anew in
        // the background, so the labels can be checked only when isPreparing() is false again.
        QTest::keyClick(periods, Qt::Key_Down);
        QTRY_VERIFY(!shown.view.isPreparing());
        // The shift ends at 06:00 though the last reading is at 05:59: each of the 480 readings
        // stands for a minute, which gives the 8:00 logged.
        QLabel *shift =
            shown.label(QStringLiteral("8-h TWA, shift 2027-01-01 22:00 to 2027-01-02 06:00"));
        QVERIFY(shift);
        QVERIFY(shift->text().startsWith(QStringLiteral("20.00 ppm (8:00 logged;")));
        // The labels of the calendar days must be gone, not just joined by the shift's.
        QVERIFY(!shown.label(QStringLiteral("8-h TWA, 2027-01-01")));
        QVERIFY(shown.label(QStringLiteral("How the figures are worked out"))
                    ->text()
                    .contains(QStringLiteral("8-h TWA of each shift")));
        QCOMPARE(shown.view.readings().options.limits.period, TwaPeriod::Shift);
        // Readings prepared afterwards keep the choice.
        shown.view.showWhenPrepared([] {
            // Options leaves the period at its default, which gave calendar days above, so Shift
            // after this can only be the choice kept by the view.
            return prepareReadings(parseLogReadings(nightShift(), QDate(2026, 12, 15)), Options);
        });
        QTRY_VERIFY(!shown.view.isPreparing());
        QCOMPARE(shown.view.readings().options.limits.period, TwaPeriod::Shift);
    }

    void theKeyboardZoomsAndPansTheChart() {
        Shown shown(dayLog());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        shown.chart->setFocus();
        // The whole range and its start are noted before any key is pressed, as Home has to bring
        // back exactly these.
        const qint64 whole = span(shown.time());
        const QDateTime start = shown.time()->min();
        QTest::keyClick(shown.chart, Qt::Key_Plus);
        // One key press must cut the time shown by more than 30 percent, whatever the exact zoom
        // factor.
        QVERIFY2(span(shown.time()) < whole * 0.7, qPrintable(QString::number(span(shown.time()))));
        const QDateTime zoomedStart = shown.time()->min();
        QVERIFY(zoomedStart > start);
        QTest::keyClick(shown.chart, Qt::Key_Right);
        QVERIFY(shown.time()->min() > zoomedStart);
        // The first press undoes the step to the right and the second goes beyond it, so the start
        // ends up earlier than just after zooming.
        QTest::keyClick(shown.chart, Qt::Key_Left);
        QTest::keyClick(shown.chart, Qt::Key_Left);
        QVERIFY(shown.time()->min() < zoomedStart);
        QTest::keyClick(shown.chart, Qt::Key_Home);
        QCOMPARE(shown.time()->min(), start);
        QCOMPARE(span(shown.time()), whole);
    }

    // What is drawn follows the zoom: never more than about two points a pixel
    // column, and the peak always among them.
    void aLongLogIsDrawnAtTheDetailOfTheZoom() {
        // 30 000 readings a minute apart cover nearly 21 days, far more than the window has pixel
        // columns. The single high reading is easily lost if points are merely skipped.
        Shown shown(longLog(30000, 20000));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QChart *chart = shown.chart->chart();
        const int columns = int(chart->plotArea().width());
        // Chart x values are milliseconds, so the peak lies 20 000 times 60 000 after the first
        // reading. This relies on the first reading being drawn while the whole log is shown.
        const QPointF peak(drawnReadings(chart).at(0).x() + 20000 * 60000.0, 321.5);
        // Counts the drawn points up to ten minutes either side of the peak. Both lambdas ask the
        // chart at each call, so they follow the zoom.
        auto drawnNearPeak = [&] {
            const QList<QPointF> points = drawnReadings(chart);
            return std::count_if(points.begin(), points.end(),
                                 [&](QPointF p) { return std::abs(p.x() - peak.x()) <= 600000; });
        };
        auto drawnCount = [&] { return drawnReadings(chart).size(); };
        QVERIFY2(drawnCount() <= 2 * columns + 2, qPrintable(QString::number(drawnCount())));
        QVERIFY(drawnReadings(chart).contains(peak));
        const qsizetype nearPeakWhole = drawnNearPeak();

        // Zoomed in around the peak, the readings beside it are drawn one by one.
        shown.chart->setFocus();
        const qint64 whole = span(shown.time());
        const QRectF plot = chart->plotArea();
        // The width in pixels that stands for two hours. The whole log is 1 799 940 s, so 7200 s
        // take 0.4 percent of the plot's width.
        const qreal width = plot.width() * 7200 / whole;
        // The peak's share of the whole range gives its pixel position; the 1000 turns seconds
        // into milliseconds. It has to be worked out before zooming, while the first point drawn
        // is still the start of the log.
        const qreal peakX = plot.left() + plot.width() *
                                              (peak.x() - drawnReadings(chart).at(0).x()) /
                                              (whole * 1000.0);
        // The rectangle has the full height of the plot, so only the time axis is narrowed.
        chart->zoomIn(QRectF(peakX - width / 2, plot.top(), width, plot.height()));
        QVERIFY(std::abs(span(shown.time()) - 7200) < 60);
        QVERIFY(drawnReadings(chart).contains(peak));
        // Ten readings before the peak, the peak itself and ten after it.
        QCOMPARE(drawnNearPeak(), 21); // ten minutes either side, every reading
        QVERIFY(drawnNearPeak() > nearPeakWhole);
        QVERIFY(drawnCount() <= 2 * columns + 2);

        // Zooming out again must go back to the reduced detail, still with the peak in it.
        QTest::keyClick(shown.chart, Qt::Key_Home);
        QCOMPARE(span(shown.time()), whole);
        QVERIFY(drawnCount() <= 2 * columns + 2);
        QVERIFY(drawnReadings(chart).contains(peak));
    }

    // Equal peak and STEL levels make one line: both colours show along it.
    void equalAlarmLevelsAreBothDrawn() {
        ReadingsView view;
        // Built without Shown, whose alarm levels differ: here both are 50.
        view.showReadings(
            prepareReadings(parseLogReadings(dayLog(), QDate(2026, 12, 15)), {{50, 50, {}}, 0}));
        view.resize(900, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *chartView = view.findChild<ReadingsChartView *>();
        QChart *chart = chartView->chart();
        // Series 0 is the readings, 1 the peak level and 2 the STEL level, as the names checked at
        // the end confirm.
        QAbstractSeries *peak = chart->series().at(1);
        const QPointF onLevel = chart->mapToPosition(QPointF(chart->plotArea().center().x(), 50),
                                                     peak); // any x: the line is level
        // Takes the level from chart to scene to view coordinates, which gives the row to look at
        // in the grabbed picture.
        const int row = chartView->mapFromScene(chart->mapToScene(0, onLevel.y())).y();
        const QImage image = chartView->grab().toImage();
        // Smoothed edges pale the colours: red keeps green and blue alike,
        // orange has far more green than blue.
        int red = 0, orange = 0;
        // Five rows are searched, since the line has some thickness and smoothed edges.
        for (int y = row - 2; y <= row + 2; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const int r = pixel.red(), g = pixel.green(), b = pixel.blue();
                // Red at half strength on white is about (255, 128, 128): green equals blue, so it
                // counts as red. An orange of (255, 165, 0) at half strength is about (255, 210,
                // 128): r - g is 45 and g - b is 82, so it counts as orange.
                if (r > 150 && r - g > 60 && std::abs(g - b) < 30)
                    ++red;
                else if (r > 150 && r - g > 30 && g - b > 40)
                    ++orange;
            }
        }
        // More than 50 pixels of each colour are asked for, so that neither line hides the other;
        // a few stray pixels do not pass.
        QVERIFY2(red > 50 && orange > 50,
                 qPrintable(
                     QStringLiteral("red %1, orange %2 on row %3").arg(red).arg(orange).arg(row)));
        QCOMPARE(chart->series().at(1)->name(), QStringLiteral("Peak alarm 50 ppm"));
        QCOMPARE(chart->series().at(2)->name(), QStringLiteral("STEL alarm 50 ppm"));
    }

    void theWheelZoomsAlongTime() {
        Shown shown(dayLog());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        const qint64 whole = span(shown.time());
        const double valueTop = shown.value()->max();
        const QPointF at = shown.chart->rect().center();
        // An angle of 120 is one notch of a usual wheel, turned forward. The event goes to the
        // viewport because a scroll area gets its wheel events there.
        QWheelEvent wheel(at, shown.chart->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown.chart->viewport(), &wheel);
        QVERIFY(span(shown.time()) < whole * 0.7);
        // The wheel changes the time axis alone, so the top of the value axis must stay.
        QCOMPARE(shown.value()->max(), valueTop);
    }

    // Each caption and value is a label whose name accessibility tools read
    // as it stands, and each says what it is.
    void theSummaryIsReadableByAccessibilityTools() {
        Shown shown(dayLog());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        // Qt keeps the interface it returns, so the caller must not delete it.
        auto accessible = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget);
        };
        QLabel *peak = shown.label(QStringLiteral("Peak"));
        QVERIFY(peak);
        // The name is the value itself and the description its caption. label() finds values by
        // this description, so the other tests depend on it as well.
        QCOMPARE(accessible(peak)->text(QAccessible::Name),
                 QStringLiteral("123.4 ppm at 2027-09-24 08:00:00"));
        QCOMPARE(accessible(peak)->text(QAccessible::Description), QStringLiteral("Peak"));
        QCOMPARE(accessible(shown.label(QStringLiteral("Instrument")))->text(QAccessible::Name),
                 QStringLiteral("QX000123"));
        QStringList captions;
        // The captions are labels too, with their own text as name, so a screen reader meets
        // "Peak" as well as the figure.
        for (QLabel *label : shown.view.findChildren<QLabel *>())
            captions << accessible(label)->text(QAccessible::Name);
        QVERIFY(captions.contains(QStringLiteral("Peak")));
        QVERIFY(captions.contains(QStringLiteral("Instrument")));
        QVERIFY(accessible(shown.label(QStringLiteral("How the log was read")))
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Read as: ")));
        QVERIFY(accessible(shown.label(QStringLiteral("How the figures are worked out")))
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("gap")));
    }

    // Tab and Shift+Tab leave the table; the arrows move in it.
    void tabLeavesTheTable() {
        Shown shown(dayLog());
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        shown.table->setFocus();
        shown.table->setCurrentIndex(shown.table->model()->index(3, 0));
        QTest::keyClick(shown.table, Qt::Key_Down);
        // The arrow moves the current row from 3 to 4, and that row must still be current after
        // the focus has left, come back and left again.
        QCOMPARE(shown.table->currentIndex().row(), 4);
        QTest::keyClick(shown.table, Qt::Key_Tab);
        QVERIFY(!shown.table->hasFocus());
        // The value labels take part in the tab order, and the instrument's comes straight after
        // the table.
        QCOMPARE(QApplication::focusWidget(), shown.label(QStringLiteral("Instrument")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(shown.table->hasFocus());
        QTest::keyClick(shown.table, Qt::Key_Backtab);
        QVERIFY(!shown.table->hasFocus());
        QCOMPARE(shown.table->currentIndex().row(), 4);
    }

    // Readings that take long to prepare leave the window in use and say so;
    // only the last asked for are shown.
    void readingsArePreparedAwayFromTheWindow() {
        // Begins with a single reading, so that neither the 660 rows of the first request nor the
        // 30 of the second can be there already.
        Shown shown("09/24/27 14:05:09 1.0\r\n");
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        // Starts with no permits, so every preparation waits in acquire() until the test lets it
        // go on. That makes "still preparing" a state the test can hold as long as it likes.
        QSemaphore release;
        auto slowly = [&release](const QByteArray &log) {
            // The log is copied into the task, as the reference ends with the call to slowly().
            // The semaphore is shared by reference and has to outlive both tasks.
            return [&release, log] {
                release.acquire();
                return prepareReadings(parseLogReadings(log, QDate(2026, 12, 15)), Options);
            };
        };
        shown.view.showWhenPrepared(slowly(dayLog()));
        // Asked for while the first is still pending, so it takes the first one's place.
        shown.view.showWhenPrepared(slowly(longLog(30, 5)));
        QVERIFY(shown.view.isPreparing());
        auto *progress = shown.view.findChild<QProgressBar *>();
        // Retried, as the progress bar need not be there at once after the call.
        QTRY_VERIFY(progress->isVisible());
        QVERIFY(!shown.table->isVisible());
        // The window keeps being served meanwhile.
        bool served = false;
        // A zero timer fires only from the event loop, so it proves that the window's thread is
        // not itself waiting for the semaphore.
        QTimer::singleShot(0, [&served] { served = true; });
        QTRY_VERIFY(served);

        // Two permits, one for each request, so that the replaced one cannot keep the other from
        // finishing.
        release.release(2);
        QTRY_VERIFY(!shown.view.isPreparing());
        QVERIFY(shown.table->isVisible());
        QVERIFY(!progress->isVisible());
        // 30 rows are the second log; 660 would mean that the first, replaced request was shown.
        QCOMPARE(shown.table->model()->rowCount(), 30);
        QCOMPARE(shown.view.readings().records.size(), 30);
    }

    void theRecorderRangeIsAnOption() {
        Shown shown(dayLog());
        // The box starts unticked, so the axis follows the readings and the view reports a range
        // of 0 in spite of the 1000 in Options.
        QCOMPARE(shown.value()->max(), 150.0);
        QCOMPARE(shown.view.readings().options.recorderRange, 0.0);
        auto *box = shown.view.findChild<QCheckBox *>();
        box->setFocus();
        // Space ticks the focused box. The axis is read straight after it with no waiting, so the
        // change must take effect at once and not through a new preparation.
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(shown.value()->max(), 1000.0);
        QCOMPARE(shown.view.readings().options.recorderRange, 1000.0);
    }
};

// The tests show real widgets, which need a QApplication.
QTEST_MAIN(TestReadingsView)
#include "tst_readings_view.moc"
