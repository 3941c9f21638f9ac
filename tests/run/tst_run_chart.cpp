// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_colours.h"
#include "chart_picture.h"
#include "contrast_colours.h"
#include "run_fixture.h"
#include "scale_strip.h"

namespace {
SetupRecord setupWith(const QByteArray &range, const QByteArray &peak, const QByteArray &stel) {
    SetupRecord setup;
    setup.RecorderRange.assign(range);
    setup.PeakAlarm.assign(peak);
    setup.StelAlarm.assign(stel);
    return setup;
}

const QSize ChartArea(600, 300);

RunSeries seriesOf(const QList<float> &readings) {
    RunSeries series;
    for (float reading : readings)
        series.append(reading, {});
    // Puts the view on the last reading, which drawChart then places at the right edge.
    series.viewNewest();
    return series;
}

// The trace is listed from the newest reading leftwards, so the first segment's start and every
// segment's end give one x for each reading drawn: n segments, n + 1 values.
QList<qreal> traceXs(const ChartPicture &picture) {
    QList<qreal> xs;
    if (!picture.trace.isEmpty())
        xs << picture.trace.first().x1();
    for (const QLineF &segment : picture.trace)
        xs << segment.x2();
    return xs;
}
// Blue, or blue blended into the background at a glyph's edge.
bool isBluish(QColor colour) {
    // Blue must exceed both other channels. A grey, black or white pixel has equal channels and so
    // never counts.
    return colour.blue() > std::max(colour.red(), colour.green());
}
bool isRed(QColor colour) {
    // Fixed thresholds leave out the paler pixels of blended edges, so a match means that the line
    // itself was drawn.
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
}
bool isGreen(QColor colour) {
    return colour.green() > 150 && colour.red() < 80 && colour.blue() < 80;
}

// The chart box of a window that has polled `readings` times, alarm lines shown.
struct GrabbedChart {
    QImage image;
    QPoint origin; // the drawing area's (0, 0)
    QRect reading; // the big reading's label
    QColor background;

    // The readings come before the alarm boxes are checked and the picture is taken last, so the
    // grab holds the trace and both lines.
    GrabbedChart(RunBench &bench, int readings, const QByteArray &reply) {
        bench.open();
        for (int i = 0; i < readings; ++i)
            bench.tickWith(reply);
        bench.control<QCheckBox>("btnPeak")->setChecked(true);
        bench.control<QCheckBox>("btnSTEL")->setChecked(true);
        auto *chart = bench.control<QFrame>("GrOutput");
        image = chart->grab().toImage();
        // The frame's border is part of the grab. Starting from the contents rectangle makes the
        // coordinates of at() the same as those drawChart works in.
        origin = chart->contentsRect().topLeft();
        // Used with the image's own coordinates, so loops over this rectangle must read the image
        // directly and not through at(), which would add the origin again.
        reading = bench.control<QLabel>("StatOutput")->geometry();
        background = chart->palette().color(QPalette::Base);
    }
    QColor at(int x, int y) const { return image.pixelColor(origin + QPoint(x, y)); }
    // One matching pixel in the 600 is enough, so a line that is broken or partly covered by the
    // trace is still found.
    bool rowHas(int y, bool (*test)(QColor)) const {
        for (int x = 0; x < 600; ++x) {
            if (test(at(x, y)))
                return true;
        }
        return false;
    }
};
} // namespace

class TestRunChart : public QObject {
    Q_OBJECT
private slots:
    void scaleFromTheSettings_data() {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QByteArray>("peak");
        QTest::addColumn<QByteArray>("stel");
        QTest::addColumn<int>("fullScale");
        QTest::addColumn<int>("peakLevel");
        QTest::addColumn<int>("stelLevel");
        QTest::newRow("defaults") << QByteArray("1000") << QByteArray("0100") << QByteArray("0050")
                                  << 1000 << 100 << 50;
        // An alarm level above the range is brought down to full scale, 500 to 100, which keeps
        // its line on the chart.
        QTest::newRow("peak above range")
            << QByteArray("0100") << QByteArray("0500") << QByteArray("0100") << 100 << 100 << 100;
        // A range of 0 would make the pixels per unit a division by zero; as 1 it also limits the
        // peak of 100 to 1.
        QTest::newRow("zero range taken as 1")
            << QByteArray("0000") << QByteArray("0100") << QByteArray("0000") << 1 << 1 << 0;
        // A half goes to the even neighbour, 2.5 to 2 and 3.5 to 4; rounding halves up would give
        // 3 for the first.
        QTest::newRow("halves to even")
            << QByteArray("1000") << QByteArray("2.5") << QByteArray("3.5") << 1000 << 2 << 4;
        QTest::newRow("padded texts")
            << QByteArray("50") << QByteArray("25") << QByteArray("7") << 50 << 25 << 7;
    }
    void scaleFromTheSettings() {
        QFETCH(QByteArray, range);
        QFETCH(QByteArray, peak);
        QFETCH(QByteArray, stel);
        const ChartScale scale = Set_Dependent_Values(setupWith(range, peak, stel), ChartArea);
        QTEST(int(scale.FullScale), "fullScale");
        QTEST(int(scale.PeakLevel), "peakLevel");
        QTEST(int(scale.StelLevel), "stelLevel");
        QCOMPARE(scale.ChartHeight, 300);
        QCOMPARE(scale.StepWidth, 10.0f);
        // Divided as double and then narrowed, as the expected value must be the same float. For
        // 1000 this is 0.3.
        QCOMPARE(scale.PixelsPerUnit, float(300.0 / scale.FullScale));
        // Despite its name, heightOf measures down from the top edge: zero lies at 300, the
        // bottom, and full scale at 0.
        QCOMPARE(scale.heightOf(0), 300.0f);
        QCOMPARE(scale.heightOf(scale.FullScale), 0.0f);
    }

    void windowTakesItsScaleFromTheChartArea() {
        RunBench bench("0200");
        bench.open();
        QCOMPARE(bench.form->scale().ChartHeight, 300);
        QCOMPARE(bench.form->scale().StepWidth, 10.0f);
        QCOMPARE(bench.form->scale().FullScale, 200);
        // Settings changed while the window is open wait for the next opening.
        bench.defs.Setup.RecorderRange.assign("0500");
        // The tick gives the window a chance to pick up the changed range; the scale must still be
        // the one taken at opening.
        bench.tickWith("12.3");
        QCOMPARE(bench.form->scale().FullScale, 200);
    }

    void labelStripTexts_data() {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("1000") << QByteArray("1000")
                              << QStringList{" 1000", " 750", " 500", " 250", " 0"};
        // The quarters of 10 are 7.5 and 2.5, which become 8 and 2 by rounding halves to even.
        QTest::newRow("10, halves to even")
            << QByteArray("0010") << QStringList{" 10", " 8", " 5", " 2", " 0"};
        // With a full scale of 1 the quarters 0.75, 0.5 and 0.25 round to 1, 0 and 0, so labels
        // repeat instead of showing fractions.
        QTest::newRow("1") << QByteArray("0001") << QStringList{" 1", " 1", " 0", " 0", " 0"};
    }
    void labelStripTexts() {
        QFETCH(QByteArray, range);
        QTEST(Set_Dependent_Values(setupWith(range, "0", "0"), ChartArea).labels(), "labels");
    }

    void middleLabelsCentredOnTheQuarterLines() {
        // For labels 150 high the numbers fit a strip of 4500: a quarter line at 1125 less half a
        // label gives 1050, and likewise 2175 and 3300. The end labels are kept inside, at 0 and
        // 4500 - 150 = 4350.
        QCOMPARE(ScaleStrip::labelTops(150), (QList<qreal>{0, 1050, 2175, 3300, 4350}));
    }

    void timeMarkLabels_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("start") << 0 << " :00";
        QTest::newRow("ten seconds") << 10 << " :10";
        QTest::newRow("a minute") << 60 << " 1:00";
        // An index counts as seconds from the first reading: 130 is 2 minutes and 10 seconds.
        // Below a minute the minutes are left out altogether.
        QTest::newRow("2:10") << 130 << " 2:10";
        QTest::newRow("last mark") << 1790 << " 29:50";
    }
    void timeMarkLabels() {
        QFETCH(int, index);
        QTEST(timeMarkLabel(index), "label");
    }

    void fewReadingsEndOnTheRightEdge() {
        const ChartScale scale = Set_Dependent_Values(setupWith("1000", "0", "0"), ChartArea);
        const ChartPicture picture =
            drawChart(seriesOf({0, 250, 500, 750, 1000}), scale, false, false);
        // The newest of five readings lies at x = 600 and each older one 10 pixels further left,
        // so the first is at 560 and the rest of the chart stays empty.
        QCOMPARE(traceXs(picture), (QList<qreal>{600, 590, 580, 570, 560}));
        QCOMPARE(picture.trace.first().y1(), 0.0);
        QCOMPARE(picture.trace.last().y2(), 300.0);
        QCOMPARE(picture.marks.size(), 1);
        // The one mark belongs to index 0; the next would need index 10.
        QCOMPARE(picture.marks[0].x, 560.0);
        QCOMPARE(picture.marks[0].label, QStringLiteral(" :00"));
    }

    void longSeriesShowsTheLast61WithTheirTimeMarks() {
        const ChartScale scale = Set_Dependent_Values(setupWith("1000", "0", "0"), ChartArea);
        const ChartPicture picture =
            drawChart(seriesOf(QList<float>(100, 10.0f)), scale, false, false);
        // Of the indexes 0 to 99, 39 to 99 are visible: 61 readings joined by 60 segments.
        QCOMPARE(picture.trace.size(), 60);
        QCOMPARE(traceXs(picture).first(), 600.0);
        QCOMPARE(traceXs(picture).last(), 0.0);
        QStringList labels;
        QList<qreal> xs;
        for (const ChartPicture::TimeMark &mark : picture.marks) {
            labels << mark.label;
            xs << mark.x;
        }
        QCOMPARE(labels, (QStringList{" 1:30", " 1:20", " 1:10", " 1:00", " :50", " :40"}));
        // Index i lies at 600 - 10 * (99 - i), so index 90 is at 510 and index 40 at 10. The marks
        // come newest first, like the trace.
        QCOMPARE(xs, (QList<qreal>{510, 410, 310, 210, 110, 10}));
    }

    void readingsOffTheScaleAreDrawnOnItsEdges() {
        const ChartScale scale = Set_Dependent_Values(setupWith("1000", "0", "0"), ChartArea);
        const ChartPicture picture = drawChart(seriesOf({2000, -5, 500}), scale, false, false);
        QCOMPARE(picture.trace.size(), 2);
        // Newest first: 500 lies at 150, -5 is held at the bottom edge, 300, and 2000 at the top
        // edge, 0.
        QCOMPARE(picture.trace[0].y1(), 150.0);
        QCOMPARE(picture.trace[0].y2(), 300.0);
        QCOMPARE(picture.trace[1].y2(), 0.0);
    }

    // With 12 readings, index 10 is the one before the newest, at x = 590, and carries a time
    // mark. The segment reaching it ends at the exact 296.31, but the next one starts at 296, so
    // the two don't quite meet.
    void traceGoesOnFromTheWholePixelAtATimeMark() {
        const ChartScale scale = Set_Dependent_Values(setupWith("1000", "0", "0"), ChartArea);
        QList<float> readings(12, 0.0f);
        readings[10] = 12.3f; // 296.31 pixels down
        const ChartPicture picture = drawChart(seriesOf(readings), scale, false, false);
        QCOMPARE(picture.trace[0].p2(), QPointF(590, scale.heightOf(12.3f)));
        QCOMPARE(picture.trace[1].p1(), QPointF(590, 296));
    }

    void emptySeriesShowsOnlyTheAlarmLinesAskedFor_data() {
        QTest::addColumn<bool>("stel");
        QTest::addColumn<bool>("peak");
        QTest::newRow("none") << false << false;
        QTest::newRow("STEL") << true << false;
        QTest::newRow("peak") << false << true;
        QTest::newRow("both") << true << true;
    }
    void emptySeriesShowsOnlyTheAlarmLinesAskedFor() {
        QFETCH(bool, stel);
        QFETCH(bool, peak);
        const ChartScale scale = Set_Dependent_Values(setupWith("1000", "0100", "0050"), ChartArea);
        const ChartPicture picture = drawChart(RunSeries(), scale, stel, peak);
        QVERIFY(picture.trace.isEmpty());
        QVERIFY(picture.marks.isEmpty());
        QCOMPARE(picture.stelY.has_value(), stel);
        QCOMPARE(picture.peakY.has_value(), peak);
        // The fallback equals the expected height, so this passes when the line is absent; whether
        // it should be there was settled above. 50 lies at 300 - 15 = 285 and 100 at 300 - 30 =
        // 270.
        QCOMPARE(picture.stelY.value_or(285), 285.0);
        QCOMPARE(picture.peakY.value_or(270), 270.0);
    }

    void peakAboveFullScaleLiesOnTheTopEdge() {
        const ChartScale scale = Set_Dependent_Values(setupWith("0100", "0500", "0050"), ChartArea);
        // The peak of 500 was limited to the full scale of 100, so its line is at 0 and not above
        // the chart.
        QCOMPARE(drawChart(RunSeries(), scale, false, true).peakY, std::optional<qreal>(0));
    }

    // The big reading is blue and nothing of the grid or the time marks crosses
    // it; the trace and the alarm lines lie where the scale puts them.
    void grabShowsTheReadingTraceAndAlarmLines() {
        RunBench bench; // full scale 1000, peak 100, STEL 50
        // 75 readings are more than the 61 that fit, so the trace spans the whole width and time
        // marks are present that could cross the big reading.
        const GrabbedChart chart(bench, 75, " 500");
        // Guards the pixel scan below: an empty or tiny label would leave it hardly anything to
        // find wrong.
        QVERIFY(chart.reading.width() > 60); // " 500 ppm" at 24 points
        int blue = 0;
        QList<QPoint> strangers;
        for (int y = chart.reading.top(); y <= chart.reading.bottom(); ++y) {
            for (int x = chart.reading.left(); x <= chart.reading.right(); ++x) {
                const QColor colour = chart.image.pixelColor(x, y);
                if (isBluish(colour))
                    ++blue;
                else if (colour != chart.background)
                    strangers << QPoint(x, y);
            }
        }
        QVERIFY(blue > 100);
        QVERIFY2(strangers.isEmpty(),
                 qPrintable(QStringLiteral("%1 pixels of another colour, first at %2,%3")
                                .arg(strangers.size())
                                .arg(strangers.value(0).x())
                                .arg(strangers.value(0).y())));
        // 500 of 1000 lies on the middle line, the trace drawn over it.
        QVERIFY(isBluish(chart.at(598, 150)));
        QVERIFY(chart.rowHas(270, isRed));
        QVERIFY(chart.rowHas(285, isGreen));
        // Row 200 is the control: with no alarm level there, a match would mean that the colour
        // tests respond to something other than the lines.
        QVERIFY(!chart.rowHas(200, isRed));
        QVERIFY(!chart.rowHas(200, isGreen));
    }

    // On a dark desktop the chart takes the dark background; the grid, the
    // trace and the reading stay readable on it.
    void chartStandsOutOnLightAndDarkDesktops_data() {
        QTest::addColumn<QPalette>("palette");
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(25, 25, 25));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QPalette light;
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        QTest::newRow("light") << light;
        QTest::newRow("dark") << dark;
    }
    void chartStandsOutOnLightAndDarkDesktops() {
        QFETCH(QPalette, palette);
        const ChartColours colours = chartColours(palette);
        // 4.5 to 1 is the WCAG minimum contrast for normal text; here the grid and the trace are
        // held to it as well as the digits.
        for (const QColor &colour : {colours.grid, colours.trace, colours.reading})
            QVERIFY2(contrastRatio(colour, colours.background) >= 4.5, qPrintable(colour.name()));

        RunBench bench;
        bench.open();
        // The palette is set after opening, so the window has to follow a change of palette and
        // not just the one it started with.
        bench.form->setPalette(palette);
        bench.tickWith(" 500");
        auto *chart = bench.control<QFrame>("GrOutput");
        const QImage image = chart->grab().toImage();
        const QPoint origin = chart->contentsRect().topLeft();
        // y = 100 lies between the grid lines at 75 and 150, and a single reading leaves no trace
        // in mid-chart, so plain background is expected here.
        QCOMPARE(image.pixelColor(origin + QPoint(300, 100)), palette.color(QPalette::Base));
        QCOMPARE(image.pixelColor(origin + QPoint(300, 75)), colours.grid);
        QCOMPARE(bench.control<QLabel>("StatOutput")->palette().color(QPalette::WindowText),
                 colours.reading);
        QVERIFY(isBluish(colours.reading));
    }

    // Both levels are 100 and share row 270; neither line may hide the other completely, so red
    // and green must both be found there.
    void equalAlarmLevelsShowBothLines() {
        RunBench bench;
        bench.defs.Setup.StelAlarm.assign("0100");
        const GrabbedChart chart(bench, 0, "");
        QVERIFY(chart.rowHas(270, isRed));
        QVERIFY(chart.rowHas(270, isGreen));
    }

    void scaleDigitsAreReadable() {
        RunBench bench;
        bench.open();
        // QFontInfo tells the size of the font really in use, which can differ from the size asked
        // for.
        const QFontInfo digits(bench.control<QWidget>("LblOutput")->font());
        QVERIFY2(digits.pointSizeF() >= 8, qPrintable(QString::number(digits.pointSizeF())));
    }

    // The "view" column is the index of the reading at the right edge, which is 99 for the newest
    // of 100.
    void scrollButtons_data() {
        QTest::addColumn<int>("readings");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<int>("view");
        QTest::newRow("< from newest") << 100 << QStringList{"btnBack1"} << 98;
        // 99 - 60 would be 39, but going back stops at index 60, where the chart is still filled
        // from edge to edge.
        QTest::newRow("<< stops at the first full view") << 100 << QStringList{"btnBack60"} << 60;
        // With 200 readings the full jump fits: 199 - 60 = 139.
        QTest::newRow("<< further back") << 200 << QStringList{"btnBack60"} << 139;
        // 60 + 60 would pass the end, so the view stops at the newest, 99.
        QTest::newRow(">> from 60 stops at the newest")
            << 100 << QStringList{"btnBack60", "btnForward60"} << 99;
        QTest::newRow("> from 60") << 100 << QStringList{"btnBack60", "btnForward1"} << 61;
        QTest::newRow("> at the newest") << 100 << QStringList{"btnForward1"} << 99;
        // The newest index, 59, is already below the limit of 60, so going back must leave the
        // view alone and not push it forward to 60.
        QTest::newRow("< with exactly 60") << 60 << QStringList{"btnBack1"} << 59;
        QTest::newRow("<< with exactly 60") << 60 << QStringList{"btnBack60"} << 59;
        QTest::newRow("<< with 5") << 5 << QStringList{"btnBack60"} << 4;
        // With no readings each button must leave the view at 0; subtracting from an empty series
        // must not give an index out of range.
        QTest::newRow("no readings")
            << 0 << QStringList{"btnBack1", "btnBack60", "btnForward1", "btnForward60"} << 0;
    }
    void scrollButtons() {
        QFETCH(int, readings);
        QFETCH(QStringList, presses);
        RunBench bench;
        bench.open();
        for (int i = 0; i < readings; ++i)
            bench.tickWith("12.3");
        for (const QString &button : presses)
            bench.click(button.toLatin1().constData());
        QTEST(int(bench.form->series().ViewIndex()), "view");
        // A press ends following even if the view didn't move or already shows the newest reading,
        // as in the rows for ">" and ">>".
        QVERIFY(!bench.form->series().FollowLatest());
    }
};

QTEST_MAIN(TestRunChart)
#include "tst_run_chart.moc"
