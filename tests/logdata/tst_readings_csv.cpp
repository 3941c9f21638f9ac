// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_text_file.h"
#include "log_readings.h"
#include "readings_csv.h"

#include <QTemporaryDir>
#include <QTest>
#include <ctime>

namespace {

// A log as the meter sends it in the data base layout, European style, with
// identifiers a spreadsheet must get back whole.
const QByteArray MeterLog = "INST ID,USER ID,DATE,TIME,PPM\r\n"
                            "\"QX,1\",\"J \"\"JO\"\" S\",24/01/27,14:05:09,\"12,3\"\r\n"
                            "\"QX,1\",\"J \"\"JO\"\" S\",24/07/27,02:30:00,\"1234,5\"\r\n"
                            "\"QX,1\",\"J \"\"JO\"\" S\",28/03/27,02:30:00,\"0,0\"\r\n#";

// Rows of RFC 4180 text: fields split on commas outside quotes, "" inside
// quotes is one quote, records end with CR LF.
QList<QStringList> readCsv(const QByteArray &bytes, bool &wellFormed) {
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    // A row starts with one empty field, so row.last() is valid from the first character and an
    // empty record still counts one field.
    QStringList row{QString()};
    bool quoted = false;
    // The last record needs its line end too. Without it the loop would not append that row, and
    // this flag reports why it is absent.
    wellFormed = text.endsWith(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The doubled quote has to be tested before the single one, which would otherwise end the
        // field. "J ""JO"" S" thus gives J "JO" S: the outer quotes switch quoted on and off, each
        // inner pair adds one quote and skips a character.
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
            row.last() += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u',') {
            row.append(QString());
        } else if (!quoted && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.append(row);
            row = QStringList{QString()};
            ++i;
        } else if (!quoted && (c == u'\r' || c == u'\n')) {
            // A CR or LF on its own outside quotes breaks the record rule; inside quotes it is
            // part of the field and goes to the last branch.
            wellFormed = false;
        } else {
            row.last() += c;
        }
    }
    return rows;
}

} // namespace

// Exports readings to CSV and reads the text back with readCsv(), an independent parser, so that
// quoting, times and values are checked as another program would receive them.
class TestReadingsCsv : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The expected offsets of +01:00 and +02:00 hold for this zone alone. initTestCase() runs
        // before the other tests, and tzset() makes the C library take up the changed variable.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void aSavedExportReadsBackAsTheReadings() {
        const LogReadings log = parseLogReadings(MeterLog, QDate(2026, 12, 15));
        QCOMPARE(log.records.size(), 3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("readings.csv"));
        QString problem;
        QVERIFY2(writeDataTextFile(path, readingsCsv(log.records), problem), qPrintable(problem));
        QString readProblem;
        const auto bytes = readDataTextFile(path, readProblem);
        QVERIFY(bytes);
        // The log ends with a "#" after its last record; it must not reach the export.
        QVERIFY(!bytes->contains('#'));

        bool wellFormed = false;
        const QList<QStringList> rows = readCsv(*bytes, wellFormed);
        QVERIFY(wellFormed);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], QStringList({"Instrument ID", "User ID", "Date and time", "PPM"}));
        // January has the winter offset and July the summer one. The decimal commas of the log
        // come out as points, so "1234,5" becomes 1234.5 and needs no quotes.
        const QStringList expected[] = {
            {"QX,1", "J \"JO\" S", "2027-01-24T14:05:09+01:00", "12.3"},
            {"QX,1", "J \"JO\" S", "2027-07-24T02:30:00+02:00", "1234.5"},
            // In the hour skipped in spring: the meter's reading with the winter offset.
            {"QX,1", "J \"JO\" S", "2027-03-28T02:30:00+01:00", "0"},
        };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i + 1], expected[i]);
            // The offset in the text makes 02:30 on 28 March a valid time although Berlin clocks
            // skip it. Comparing date and time without the offset shows that the meter's own
            // reading survived.
            const QDateTime back = QDateTime::fromString(rows[i + 1][2], Qt::ISODate);
            QVERIFY(back.isValid());
            QCOMPARE(back.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     log.records[i].clock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    }

    void valuesKeepTheirDigits_data() {
        QTest::addColumn<double>("ppm");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("tenths") << 0.1 << QByteArray("0.1");
        // A default number format with six digits would write this as 1e+06.
        QTest::newRow("large") << 1000000.0 << QByteArray("1000000");
        QTest::newRow("negative") << -0.4 << QByteArray("-0.4");
    }
    void valuesKeepTheirDigits() {
        QFETCH(double, ppm);
        QFETCH(QByteArray, text);
        const QByteArray csv =
            readingsCsv({{"A", "B", QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC), ppm}});
        // The value is the last column of the only record, so the end of the text is enough to
        // check it.
        QVERIFY2(csv.endsWith("," + text + "\r\n"), csv.constData());
    }

    // The value's column is named by its unit; an over-range reading says so.
    void theUnitNamesTheColumnAndOverRangeIsWritten() {
        const QDateTime clock(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
        // The second reading has the value 0 and the over-range flag set; the flag must win, or
        // the row would read as a true zero.
        const QByteArray csv = readingsCsv(
            {{"A", "B", clock, 2.5}, {"A", "B", clock.addSecs(60), 0, true}}, LogUnit::MgPerM3);
        bool wellFormed = false;
        const QList<QStringList> rows = readCsv(csv, wellFormed);
        QVERIFY(wellFormed);
        QCOMPARE(rows.size(), 3);
        // value(3) gives an empty string for a row with too few fields, so a missing column fails
        // the comparison instead of stopping the program.
        QCOMPARE(rows[0].value(3), QStringLiteral("mg/m³"));
        QCOMPARE(rows[1].value(3), QStringLiteral("2.5"));
        QCOMPARE(rows[2].value(3), QStringLiteral("over range"));
    }
};

QTEST_GUILESS_MAIN(TestReadingsCsv)
#include "tst_readings_csv.moc"
