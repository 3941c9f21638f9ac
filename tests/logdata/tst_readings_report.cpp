// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_text_file.h"
#include "day_log_fixture.h"
#include "log_readings.h"
#include "readings_chart.h"
#include "readings_report.h"
#include "readings_trace_item.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

namespace {

// Peak alarm 100, STEL alarm 50, no meter named as their source, and a recorder range of 0, which
// lets the value axis follow the readings.
const ReadingsChartOptions Options{{100, 50, {}}, 0};

// Returns what the program wrote to standard output. A program that does not start, takes over a
// minute or exits with an error gives an empty string, so callers see a failure as missing text.
QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A series of another type would leave a null in its place, so the positions here stay those of
// chart.series().
QList<QLineSeries *> linesOf(QChart &chart) {
    QList<QLineSeries *> found;
    for (QAbstractSeries *series : chart.series())
        found.append(qobject_cast<QLineSeries *>(series));
    return found;
}

// Graphics items are not QObjects in general, hence dynamic_cast. Only direct children of the
// chart are looked at.
QList<ReadingsTraceItem *> tracesOf(QChart &chart) {
    QList<ReadingsTraceItem *> found;
    for (QGraphicsItem *item : chart.childItems()) {
        if (auto *trace = dynamic_cast<ReadingsTraceItem *>(item))
            found.append(trace);
    }
    return found;
}

// Minutes count from 2027-01-01 00:00 UTC and may be negative: at(-90) is 2026-12-31 22:30.
QDateTime at(int minutes) {
    return QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60 * minutes);
}

// Works out the labels from the axis's range, tick count and format. The ticks are evenly spaced
// with one at each end, so tick i stands i / (count - 1) of the way along; with four ticks they
// lie at 0, 1/3, 2/3 and 1.
QStringList timeLabels(QChart &chart) {
    const auto *time = qobject_cast<QDateTimeAxis *>(chart.axes(Qt::Horizontal).value(0));
    QStringList labels;
    for (int i = 0; i < time->tickCount(); ++i) {
        const qint64 from = time->min().toMSecsSinceEpoch(), to = time->max().toMSecsSinceEpoch();
        labels << QDateTime::fromMSecsSinceEpoch(from + (to - from) * i / (time->tickCount() - 1))
                      .toString(time->format());
    }
    return labels;
}

} // namespace

// Lets QList<LogReading> be a column of test data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(LogReading)

class TestReadingsReport : public QObject {
    Q_OBJECT
private slots:
    // The chart places the meter's clock in the PC's zone: UTC keeps it as written.
    void initTestCase() {
        qputenv("TZ", "UTC");
        // Makes the C library take up the changed TZ before any test converts a time. The labels
        // from timeLabels are in local time and depend on it.
        tzset();
    }

    void theReportNamesTheLogAndItsExposure_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("texts");
        // From 06:00 to 17:59 there are 720 minutes; 660 readings at one a minute leave the one
        // gap an hour long.
        QTest::newRow("a day's log") << dayLog()
                                     << QStringList{"740QX exposure report",
                                                    "QX000123",
                                                    "J SMITH",
                                                    "2027-09-24 06:00:00 to 2027-09-24 17:59:00",
                                                    "123.4 ppm at 2027-09-24 08:00:00",
                                                    "STEL (15 min)",
                                                    "8-h TWA, 2027-09-24",
                                                    "time, value with a decimal point in ppm; "
                                                    "660 readings from 664 lines.",
                                                    "gaps: 1",
                                                    "Peak alarm 100 ppm",
                                                    "STEL alarm 50 ppm",
                                                    "Method",
                                                    "not counted as zero"};
        // Each row has an instrument of its own, QX0 to QX199. The report names the first five and
        // counts the other 195, so the list cannot fill pages.
        QByteArray manyIds = "INST ID,USER ID,DATE,TIME,PPM\r\n";
        for (int i = 0; i < 200; ++i)
            manyIds += "QX" + QByteArray::number(i) + ",U,09/24/27,14:05:09,1.0\r\n";
        QTest::newRow("two hundred instruments")
            << manyIds << QStringList{"QX0, QX1, QX2, QX3, QX4 and 195 more"};
        // A log without readings still gives a report with its title and method.
        QTest::newRow("no readings")
            << QByteArray("#") << QStringList{"740QX exposure report", "no readings", "Method"};
    }

    // The report states the periods of the 8-h TWA the view was set to.
    void theReportStatesTheTWAPeriods() {
        QByteArray log;
        // 480 readings a minute apart run from 22:00 to 05:59 the next day. By calendar day they
        // would fall into two periods, by shift they make one of 8:00 at 20 ppm.
        const QDateTime evening(QDate(2027, 1, 1), QTime(22, 0), Qt::UTC);
        for (int i = 0; i < 8 * 60; ++i)
            log += evening.addSecs(60 * i).toString(QStringLiteral("MM/dd/yy HH:mm")).toLatin1() +
                   " 20.0\r\n";
        ReadingsChartOptions byShift = Options;
        byShift.limits.period = TwaPeriod::Shift;
        const QByteArray pdf =
            readingsReportPdf(prepareReadings(parseLogReadings(log, QDate(2026, 12, 15)), byShift));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString problem;
        QVERIFY2(writeDataTextFile(path, pdf, problem), qPrintable(problem));
        // With "-" for its output pdftotext writes to standard output, where run() picks it up. If
        // the tool fails the text is empty and the first expected string is reported missing.
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                .simplified();
        for (const QString &expected : {QStringLiteral("8-h TWA, shift 2027-01-01 22:00 to"),
                                        QStringLiteral("20.00 ppm (8:00 logged;"),
                                        QStringLiteral("The 8-h TWA of each shift")})
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" in: ") + text));
        // The shift must replace the calendar day, not stand beside it. The comma straight before
        // the date tells the two captions apart.
        QVERIFY(!text.contains(QStringLiteral("8-h TWA, 2027-01-01")));
    }
    // Takes each log the whole way: parsed, prepared, made into a PDF, written to a file and read
    // back with pdftotext and pdfinfo, so what is checked is the text a reader of the PDF can get
    // at.
    void theReportNamesTheLogAndItsExposure() {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, texts);
        const LogReadings readings = parseLogReadings(log, QDate(2026, 12, 15));
        // The directory and the PDF in it are removed when this goes out of scope, so the tools
        // have to run before then.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString problem;
        QVERIFY2(
            writeDataTextFile(path, readingsReportPdf(prepareReadings(readings, Options)), problem),
            qPrintable(problem));
        // Words the layout may break over lines are looked for with blanks made one.
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                .simplified();
        // Checked first, so that a missing or failing tool is not mistaken for a report that lacks
        // a text.
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" in: ") + text));
        // The page count comes from the "Pages:" line of pdfinfo. One or two pages are allowed for
        // every row, the two hundred instruments included.
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {path}));
        QVERIFY(pages.hasMatch());
        QVERIFY(pages.captured(1).toInt() >= 1 && pages.captured(1).toInt() <= 2);
    }

    // One item draws every stretch between gaps, however many there are.
    void theChartBreaksItsLineAtGaps_data() {
        QTest::addColumn<QList<LogReading>>("records");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("dots");
        const QList<LogReading> day = parseLogReadings(dayLog(), QDate(2026, 12, 15)).records;
        QTest::newRow("a day with a gap") << day << 2 << 0;
        // An hour between the only two readings is no gap, while in the last row 29 and 30 minutes
        // are, beside steps of one minute.
        QTest::newRow("two readings an hour apart: an hourly log")
            << QList<LogReading>{{"", "", at(0), 3}, {"", "", at(60), 4}} << 1 << 0;
        QList<LogReading> pairs;
        // Each pair is a minute long and nine minutes from the next, so 40 000 readings make 20
        // 000 separate lines.
        for (int i = 0; i < 20000; ++i)
            pairs << LogReading{"", "", at(10 * i), 1} << LogReading{"", "", at(10 * i + 1), 2};
        QTest::newRow("20 000 pairs between gaps") << pairs << 20000 << 0;
        // The reading at 30 has a gap on both sides. A line needs two points, so it is drawn as a
        // dot.
        QTest::newRow("pairs and a lone reading") << QList<LogReading>{{"", "", at(0), 3},
                                                                       {"", "", at(1), 3},
                                                                       {"", "", at(30), 5},
                                                                       {"", "", at(60), 4},
                                                                       {"", "", at(61), 3}}
                                                  << 2 << 1;
    }
    void theChartBreaksItsLineAtGaps() {
        QFETCH(QList<LogReading>, records);
        QFETCH(int, lines);
        QFETCH(int, dots);
        const auto chart = makeReadingsChart(records, Options);
        chart->resize(100000, 400); // a column for every reading
        const QList<ReadingsTraceItem *> traces = tracesOf(*chart);
        QCOMPARE(traces.size(), 1);
        QCOMPARE(traces[0]->drawn().lines.size(), lines);
        QCOMPARE(traces[0]->drawn().dots.size(), dots);
        // Lines and dots together must hold as many points as there are readings, so none is left
        // out or drawn twice. This needs the wide chart set above, as a narrow one draws fewer
        // points than it has readings.
        qsizetype drawnPoints = traces[0]->drawn().dots.size();
        for (const QList<QPointF> &line : traces[0]->drawn().lines)
            drawnPoints += line.size();
        QCOMPARE(drawnPoints, records.size());

        // The readings' legend entry and the two alarm levels, whatever the gaps.
        const QList<QLineSeries *> series = linesOf(*chart);
        QCOMPARE(series.size(), 3);
        QCOMPARE(series[0]->name(), QStringLiteral("Readings (ppm)"));
        QCOMPARE(series[1]->name(), QStringLiteral("Peak alarm 100 ppm"));
        QCOMPARE(series[2]->name(), QStringLiteral("STEL alarm 50 ppm"));
        QCOMPARE(series[1]->at(0).y(), 100.0);
    }

    void theTimeAxisNamesTheYearWhenTheLogRunsIntoAnother_data() {
        QTest::addColumn<QList<LogReading>>("records");
        QTest::addColumn<QStringList>("labels");
        // Three hours over four ticks puts them an hour apart.
        QTest::newRow("one day") << QList<LogReading>{{"", "", at(0), 1}, {"", "", at(180), 1}}
                                 << QStringList{"1 Jan 00:00", "1 Jan 01:00", "1 Jan 02:00",
                                                "1 Jan 03:00"};
        // The two years are 731 days, 2028 being a leap year. A third of that is 243 days and 16
        // hours, which gives 1 September 16:00 and then 2 May 08:00.
        QTest::newRow("two years")
            << QList<LogReading>{{"", "", at(0), 1}, {"", "", at(0).addYears(2), 1}}
            << QStringList{"1 Jan 2027 00:00", "1 Sep 2027 16:00", "2 May 2028 08:00",
                           "1 Jan 2029 00:00"};
        // Ninety minutes are enough to bring in the year when they cross into another one; ticks
        // are 30 minutes apart.
        QTest::newRow("over New Year")
            << QList<LogReading>{{"", "", at(-90), 1}, {"", "", at(0), 1}}
            << QStringList{"31 Dec 2026 22:30", "31 Dec 2026 23:00", "31 Dec 2026 23:30",
                           "1 Jan 2027 00:00"};
        // Ten minutes around it: four distinct labels, the reading in the middle.
        QTest::newRow("one reading")
            << QList<LogReading>{{"", "", at(600), 1}}
            << QStringList{"1 Jan 09:55", "1 Jan 09:58", "1 Jan 10:01", "1 Jan 10:05"};
    }
    void theTimeAxisNamesTheYearWhenTheLogRunsIntoAnother() {
        QFETCH(QList<LogReading>, records);
        QFETCH(QStringList, labels);
        const auto chart = makeReadingsChart(records, Options);
        QCOMPARE(timeLabels(*chart), labels);
    }

    void theValueAxisScalesToTheReadingsOrTheRecorderRange_data() {
        QTest::addColumn<double>("recorderRange");
        QTest::addColumn<double>("top");
        // The highest reading is 123.4, and the axis ends above it at 150.
        QTest::newRow("to the readings") << 0.0 << 150.0;
        QTest::newRow("to the recorder range") << 1000.0 << 1000.0;
    }
    void theValueAxisScalesToTheReadingsOrTheRecorderRange() {
        QFETCH(double, recorderRange);
        QFETCH(double, top);
        const LogReadings readings = parseLogReadings(dayLog(), QDate(2026, 12, 15));
        ReadingsChartOptions options = Options;
        options.recorderRange = recorderRange;
        const auto chart = makeReadingsChart(readings.records, options);
        const auto *value = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
        // value(0) is null when there is no vertical axis, and the cast is null for another kind,
        // so this has to come before the axis is used.
        QVERIFY(value);
        QCOMPARE(value->max(), top);
        QCOMPARE(value->min(), 0.0);
    }
};

// Charts are graphics items and need a full QApplication, not just a core one.
QTEST_MAIN(TestReadingsReport)
#include "tst_readings_report.moc"
