// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_text_file.h"
#include "day_log_fixture.h"
#include "log_readings.h"
#include "read_as_text.h"
#include "readings_chart.h"
#include "readings_report.h"

#include <QDateTimeAxis>
#include <QLineSeries>
#include <QProcess>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

namespace {

const ReadingsChartOptions Options{{100, 50, 60, {}}, 0};

QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

template <typename T> QList<T *> seriesOf(QChart &chart) {
    QList<T *> found;
    for (QAbstractSeries *series : chart.series()) {
        if (series->type() == T().type())
            found.append(static_cast<T *>(series));
    }
    return found;
}

} // namespace

class TestReadingsReport : public QObject {
    Q_OBJECT
private slots:
    void theReportNamesTheLogAndItsExposure_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a day's log") << dayLog()
                                     << QStringList{"740QX exposure report",
                                                    "QX000123",
                                                    "J SMITH",
                                                    "2027-09-24 06:00:00 to 2027-09-24 17:59:00",
                                                    "123.4 ppm at 2027-09-24 08:00:00",
                                                    "STEL (15 min)",
                                                    "8-h TWA, 2027-09-24",
                                                    "time, value with a decimal point; 660 "
                                                    "readings from 664 lines.",
                                                    "gaps: 1",
                                                    "Peak alarm 100 ppm",
                                                    "STEL alarm 50 ppm",
                                                    "Method",
                                                    "not counted as zero"};
        QByteArray manyIds = "INST ID,USER ID,DATE,TIME,PPM\r\n";
        for (int i = 0; i < 200; ++i)
            manyIds += "QX" + QByteArray::number(i) + ",U,09/24/27,14:05:09,1.0\r\n";
        QTest::newRow("two hundred instruments")
            << manyIds << QStringList{"QX0, QX1, QX2, QX3, QX4 and 195 more"};
        QTest::newRow("no readings")
            << QByteArray("#") << QStringList{"740QX exposure report", "no readings", "Method"};
    }
    void theReportNamesTheLogAndItsExposure() {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, texts);
        const LogReadings readings = parseLogReadings(log, QDate(2026, 12, 15));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString problem;
        QVERIFY2(
            writeDataTextFile(
                path, readingsReportPdf(readings.records, Options, readAsText(readings)), problem),
            qPrintable(problem));
        // Words the layout may break over lines are looked for with blanks made one.
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                .simplified();
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" in: ") + text));
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {path}));
        QVERIFY(pages.hasMatch());
        QVERIFY(pages.captured(1).toInt() >= 1 && pages.captured(1).toInt() <= 2);
    }

    void theChartBreaksItsLineAtGaps() {
        const LogReadings readings = parseLogReadings(dayLog(), QDate(2026, 12, 15));
        const auto chart = makeReadingsChart(readings.records, Options);
        const QList<QLineSeries *> lines = seriesOf<QLineSeries>(*chart);
        // Two stretches of readings and the two alarm levels.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0]->count() + lines[1]->count(), readings.records.size());
        QCOMPARE(lines[2]->name(), QStringLiteral("Peak alarm 100 ppm"));
        QCOMPARE(lines[3]->name(), QStringLiteral("STEL alarm 50 ppm"));
        QCOMPARE(lines[2]->at(0).y(), 100.0);
        const auto *time = qobject_cast<QDateTimeAxis *>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(time);
        QCOMPARE(time->min().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 QStringLiteral("2027-09-24 06:00"));
    }

    void aLoneReadingIsADot() {
        const QDateTime at(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
        const auto chart =
            makeReadingsChart({{"", "", at, 3}, {"", "", at.addSecs(3600), 4}}, Options);
        const QList<QScatterSeries *> dots = seriesOf<QScatterSeries>(*chart);
        QCOMPARE(dots.size(), 1);
        QCOMPARE(dots[0]->count(), 2);
    }

    void theValueAxisScalesToTheReadingsOrTheRecorderRange_data() {
        QTest::addColumn<double>("recorderRange");
        QTest::addColumn<double>("top");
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
        QVERIFY(value);
        QCOMPARE(value->max(), top);
        QCOMPARE(value->min(), 0.0);
    }
};

QTEST_MAIN(TestReadingsReport)
#include "tst_readings_report.moc"
