// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the windows and the report show are written as the user's
// language writes numbers ("123,4 ppm" in German), while the CSV written from
// the same readings keeps the decimal point whatever the language.
#include "exposure.h"
#include "exposure_text.h"
#include "readings_chart.h"
#include "readings_csv.h"
#include "readings_table_model.h"

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

namespace {
// The peak reading, 180 seconds on, gives the 06:03:00 in the expected peak texts. UTC has no
// daylight saving to shift it.
const QDateTime Start(QDate(2027, 3, 1), QTime(6, 0), Qt::UTC);

// 1234.5 is the peak, and the only value large enough to show a group separator, which the
// expected texts do not have. 5.0 and 7.25 pin the decimals shown: at least one, and a second when
// the value has it.
QList<LogReading> readings() {
    return {{"QX1", "U1", Start, 5.0},
            {"QX1", "U1", Start.addSecs(60), 123.4},
            {"QX1", "U1", Start.addSecs(120), 7.25},
            {"QX1", "U1", Start.addSecs(180), 1234.5}};
}

// The first row of that caption wins. A missing row comes back as a text naming the caption, so a
// failed comparison says what was looked for; the test also compares against this exact wording to
// tell whether a row exists, so change both together.
QString rowValue(const TextRows &rows, const QString &caption) {
    for (const auto &[name, value] : rows) {
        if (name == caption)
            return value;
    }
    return QStringLiteral("(no row %1)").arg(caption);
}

// Makes `locale` the default for as long as it lives.
struct DefaultLocale {
    // A default-constructed QLocale is a copy of the current default. Members are initialised
    // before the constructor's body runs, so this holds the old default, not the new one.
    QLocale before;
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
};
} // namespace

class TestShownNumbers : public QObject {
    Q_OBJECT
private slots:
    void figuresFollowTheLanguageAndFilesDoNot_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("peak");          // the exposure summary's peak
        QTest::addColumn<QString>("peakAlarmRow");  // the caption naming the alarm level
        QTest::addColumn<QStringList>("ppmColumn"); // the readings table
        QTest::addColumn<QString>("alarmLegend");   // the chart's line for the peak alarm

        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "1234.5 ppm at 2027-03-01 06:03:00"
                                 << "At or above peak alarm (100.5 ppm)"
                                 << QStringList{"5.0", "123.4", "7.25", "1234.5"}
                                 << "Peak alarm 100.5 ppm";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << "1234,5 ppm at 2027-03-01 06:03:00"
                                << "At or above peak alarm (100,5 ppm)"
                                << QStringList{"5,0", "123,4", "7,25", "1234,5"}
                                << "Peak alarm 100,5 ppm";
        // French shares German's decimal comma but groups thousands with a space rather than a
        // point.
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << "1234,5 ppm at 2027-03-01 06:03:00"
                                << "At or above peak alarm (100,5 ppm)"
                                << QStringList{"5,0", "123,4", "7,25", "1234,5"}
                                << "Peak alarm 100,5 ppm";
    }

    void figuresFollowTheLanguageAndFilesDoNot() {
        QFETCH(QLocale, locale);
        QFETCH(QString, peak);
        QFETCH(QString, peakAlarmRow);
        QFETCH(QStringList, ppmColumn);
        QFETCH(QString, alarmLegend);
        // Taken before the default locale changes, as the reference for the CSV written under it.
        const QByteArray csvBefore = readingsCsv(readings());
        // The name matters: an unnamed temporary would restore the old default at once. A failing
        // check returns early, and the destructor still restores the default for the next row.
        const DefaultLocale shown(locale);

        // The peak alarm has a fraction so that its caption and its legend must show a decimal
        // sign.
        const ExposureLimits limits{100.5, 50, {}};
        const TextRows rows = exposureRows(summariseExposure(readings(), limits), limits);
        QCOMPARE(rowValue(rows, QStringLiteral("Peak")), peak);
        // Only the caption is under test here, as the alarm level is written in it; the row's
        // value is left open.
        QVERIFY2(rowValue(rows, peakAlarmRow) != QStringLiteral("(no row %1)").arg(peakAlarmRow),
                 qPrintable(peakAlarmRow));

        ReadingsTableModel table;
        table.setReadings(readings(), LogUnit::Ppm);
        QStringList column;
        // Column 1 holds the ppm figures. They must leave the model as text already localised: a
        // bare double turned to a string by QVariant would keep the decimal point and fail the
        // German and French rows.
        for (int row = 0; row < table.rowCount(); ++row)
            column << table.data(table.index(row, 1)).toString();
        QCOMPARE(column, ppmColumn);

        const std::unique_ptr<QChart> chart = makeReadingsChart(readings(), {limits, 0});
        QStringList legends;
        for (QAbstractSeries *series : chart->series())
            legends << series->name();
        QVERIFY2(legends.contains(alarmLegend), qPrintable(legends.join(u'|')));
        // Qt Charts writes the axis labels itself and uses the chart's locale only when this is
        // on; it is off by default.
        QVERIFY(chart->localizeNumbers());
        QCOMPARE(chart->locale().decimalPoint(), locale.decimalPoint());

        // The CSV is a file: the same bytes in every language.
        QCOMPARE(readingsCsv(readings()), csvBefore);
        // Equal bytes alone would also pass if both files had a comma, so the decimal point is
        // checked by itself.
        QVERIFY(csvBefore.contains("123.4") && !csvBefore.contains("123,4"));
    }
};

QTEST_MAIN(TestShownNumbers)
#include "tst_shown_numbers.moc"
