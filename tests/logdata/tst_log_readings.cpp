// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_readings.h"

#include "log_report.h"
#include "read_as_text.h"
#include "setup_codec.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Two-digit years are read relative to this day, so it is fixed: with the PC's own date, the same
// "27" could land in another century depending on when the tests run.
const QDate Today(2026, 12, 15);

// The clocks are built in UTC so that no hour is skipped or repeated by summer time and
// comparisons with the parsed clocks do not depend on the PC's time zone.
QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// The text the simulated meter sends for "D" with the given layout.
QByteArray meterLog(bool commaSeparated, bool european, const QList<LogReading> &records) {
    // The two flags reach the report by way of an encoded settings block, as the report takes its
    // layout from there. The identifiers come from this setup too and not from the records, so a
    // caller that compares identifiers must give its records these same two.
    SetupRecord setup;
    setup.DLFormat = commaSeparated;
    setup.European = european;
    setup.InstID.assign("QX000123");
    setup.UserID.assign("J SMITH");
    const qx740sim::LogReport report(encodeSettingsBlock(setup).toStdString());
    std::string text = report.header();
    for (const LogReading &record : records) {
        const QDate d = record.clock.date();
        const QTime t = record.clock.time();
        // The result is dereferenced below without a check, so the records' clocks must be valid.
        // Fractions of a second are not passed on: a clock with milliseconds would not survive the
        // round trip.
        const auto time =
            qx740sim::fromCivil({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
        text += report.line({*time, record.ppm});
    }
    // The log is closed with the simulator's own end mark. The round-trip test expects no line
    // left over, so the parser has to recognise the mark and not count it as a line it failed to
    // read.
    return QByteArray::fromStdString(text + qx740sim::LogReport::EndMark);
}

// Spreads runs of lines out into single numbers so that a test can compare them with a plain list.
// Both ends of a run belong to it: first 2 and last 4 give 2, 3, 4.
QList<int> lineNumbers(const QList<LineRun> &runs) {
    QList<int> numbers;
    for (const LineRun &run : runs) {
        for (int line = run.first; line <= run.last; ++line)
            numbers << line;
    }
    return numbers;
}

} // namespace

// Tests of the log parser and of the sentence that tells how a log was read. Qt Test runs a slot
// once for each row of the slot with the same name and "_data", so a column's name and type must
// agree with the QFETCH that takes it. A failed QCOMPARE or QVERIFY leaves the slot at once, which
// is why sizes are compared before lists are indexed.
class TestLogReadings : public QObject {
    Q_OBJECT
private slots:
    // The four combinations of the two setup flags, which are handed on to meterLog().
    void readsWhatTheMeterSends_data() {
        QTest::addColumn<bool>("commaSeparated");
        QTest::addColumn<bool>("european");
        QTest::newRow("standard, U.S.A.") << false << false;
        QTest::newRow("standard, European") << false << true;
        QTest::newRow("data base, U.S.A.") << true << false;
        QTest::newRow("data base, European") << true << true;
    }
    // A round trip: the readings are written by the simulated meter and must come back from the
    // parser with the same identifiers, clocks and values, whatever the layout.
    void readsWhatTheMeterSends() {
        QFETCH(bool, commaSeparated);
        QFETCH(bool, european);
        // Over a new year, with a date whose day and month are both below 13.
        const QList<LogReading> sent = {
            {"QX000123", "J SMITH", at(2026, 12, 31, 23, 59, 30), 12.3},
            {"QX000123", "J SMITH", at(2027, 1, 1, 0, 0, 30), 1234.5},
            {"QX000123", "J SMITH", at(2027, 1, 5, 10, 0, 0), 0.0},
            {"QX000123", "J SMITH", at(2027, 2, 3, 9, 8, 7), 7.0},
        };
        const LogReadings read = parseLogReadings(meterLog(commaSeparated, european, sent), Today);
        QCOMPARE(read.notUnderstoodCount, 0);
        // The date order has to be found, not fallen back on. The 31 of the first date can only be
        // a day, and that settles the later dates: 3 February with its numbers swapped would be 2
        // March.
        QVERIFY(!read.dateOrder.assumed());
        QCOMPARE(read.records.size(), sent.size());
        for (qsizetype i = 0; i < sent.size(); ++i) {
            QCOMPARE(read.records[i].instrumentId(), sent[i].instrumentId());
            QCOMPARE(read.records[i].userId(), sent[i].userId());
            QCOMPARE(read.records[i].clock, sent[i].clock);
            // QCOMPARE allows doubles a tiny relative difference, so a value that went through
            // decimal text need not match to the last bit.
            QCOMPARE(read.records[i].ppm, sent[i].ppm);
        }
        QCOMPARE(loggedInstrument(read), QStringLiteral("QX000123"));
    }

    // Layouts the meter we simulate never writes, each with its readings
    // (infinity for over range) and the way it says it read them.
    void readsLayoutsByTheShapeOfTheirFields_data() {
        // "clocks" and "values" run in parallel and must be equally long, since the test walks
        // both by the index of the first. "readAs" is compared whole, so any change of wording in
        // readAsText() has to be made in these rows too.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QDateTime>>("clocks");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("readAs");
        // The number in front of the date must not be taken for the value, and the unit is
        // recognised in capitals as well as in small letters.
        QTest::newRow("record number, unit apart")
            << QByteArray("0000 09/24/27 10:00:00    0.0 ppm\r\n"
                          "0001 09/24/27 10:01:00   12.5 PPM\r\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{0.0, 12.5}
            << "Read as: record number, date (month first), time, value with a decimal point in "
               "ppm; 2 readings from 2 lines.";
        // 24 cannot be a month, so the order is known without a fallback. The times have no
        // seconds, which then count as zero.
        QTest::newRow("dots, four-digit year, decimal comma, unit attached")
            << QByteArray("24.09.2027 10:00 0,5ppm\n24.09.2027 10:05 1,25ppm\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 5)} << QList{0.5, 1.25}
            << "Read as: date (day first), time, value with a decimal comma in ppm; 2 readings "
               "from 2 lines.";
        // The whole number 2 shows no decimal mark and fits in with the 1.5 before it: one value
        // with a mark is enough for the log to be described as having a decimal point.
        QTest::newRow("year first, tabs")
            << QByteArray("2027-09-24\t10:00:00\t1.5\n2027-09-24\t10:01:00\t2\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{1.5, 2.0}
            << "Read as: date (year first), time, value with a decimal point; 2 readings from 2 "
               "lines.";
        QTest::newRow("date and time in one word, comma-separated")
            << QByteArray("2027-09-24T10:00:00,1.5,ppm\r\n") << QList{at(2027, 9, 24, 10, 0)}
            << QList{1.5}
            << "Read as: date (year first), time, value with a decimal point in ppm; 1 reading "
               "from 1 line.";
        // With semicolons between the fields and quotes around them, the comma in "0,5" is free to
        // be the decimal mark.
        QTest::newRow("semicolons, every field quoted")
            << QByteArray("\"24/09/2027\";\"10:00:00\";\"0,5\"\r\n")
            << QList{at(2027, 9, 24, 10, 0)} << QList{0.5}
            << "Read as: date (day first), time, value with a decimal comma; 1 reading from 1 "
               "line.";
        // 10 PM becomes 22:00 and 12:05 AM becomes 00:05 on the same date, not 12:05 or the day
        // after. The mark may stand apart from the time or be attached to it.
        QTest::newRow("twelve-hour clock")
            << QByteArray("09/24/27 10:00:00 PM 3.0\r\n09/25/27 12:05AM 4.0\r\n")
            << QList{at(2027, 9, 24, 22, 0), at(2027, 9, 25, 0, 5)} << QList{3.0, 4.0}
            << "Read as: date (month first), time (AM/PM), value with a decimal point; 2 "
               "readings from 2 lines.";
        // An OVR that follows a value is a flag and leaves the reading at 3.0. It means over range
        // where it takes the value's place, as in a row further down.
        QTest::newRow("words before, flags after")
            << QByteArray("Rec 1 09/24/27 10:00:00 3.0 ppm OVR\r\n")
            << QList{at(2027, 9, 24, 10, 0)} << QList{3.0}
            << "Read as: words, date (month first), time, value with a decimal point in ppm, "
               "flags; 1 reading from 1 line.";
        // Five names stand over six fields in the first reading, so the surplus comma belongs to
        // the value: 12 and 3 join to 12.3. The second reading has five fields and its 7 stays
        // whole.
        QTest::newRow("column names show a decimal comma between commas")
            << QByteArray("INST ID,USER ID,DATE,TIME,PPM\r\n"
                          "QXA1,U 1,24/09/27,10:00:00,12,3\r\n"
                          "QXA1,U 1,24/09/27,10:01:00,7\r\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{12.3, 7.0}
            << "Read as: instrument and user IDs, date (day first), time, value with a decimal "
               "comma in ppm; 2 readings from 3 lines.";
        // The counterpart of the row above: without names, 12 and 3 are two numbers with nothing
        // to choose between them, so the line is refused while the next one is still read.
        QTest::newRow("without column names a comma between numbers separates them")
            << QByteArray("09/24/27,10:00:00,12,3\r\n09/24/27,10:01:00,12.5\r\n")
            << QList{at(2027, 9, 24, 10, 1)} << QList{12.5}
            << "Read as: date (month first), time, value with a decimal point; 1 reading from 2 "
               "lines; 1 line not understood: line 1 '09/24/27,10:00:00,12,3'.";
        // A negative figure is neither dropped nor raised to zero. It stays in the records, and
        // the sentence counts it.
        QTest::newRow("a value below zero is read and said")
            << QByteArray("09/24/2027 10:00 -0.4\r\n09/24/2027 10:01 1.0\r\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{-0.4, 1.0}
            << "Read as: date (month first), time, value with a decimal point; 2 readings from "
               "2 lines. Readings below zero, shown as the log has them: 1.";
        // Two values with a point outweigh one with a comma. The odd line is refused and counted
        // for that reason, and not converted to 1.5.
        QTest::newRow("the decimal mark of most values stands")
            << QByteArray("09/24/27 10:00 1.5\n09/24/27 10:01 2.5\n09/24/27 10:02 1,5\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{1.5, 2.5}
            << "Read as: date (month first), time, value with a decimal point; 2 readings from "
               "3 lines; 1 line not understood: line 3 '09/24/27 10:02 1,5'. Lines not "
               "understood for their other decimal mark: 1.";
        // 03/04 could be either order, but the 13 below it can only be a day. The order holds for
        // the whole log, so the first line becomes 3 April.
        QTest::newRow("a day above 12 on a later line decides for all")
            << QByteArray("03/04/27 10:00 5\n13/04/27 10:00 6\n")
            << QList{at(2027, 4, 3, 10, 0), at(2027, 4, 13, 10, 0)} << QList{5.0, 6.0}
            << "Read as: date (day first), time, value; 2 readings from 2 lines.";
        // Both dates are possible in both orders. Month first would give 1 December and then 2
        // January of the same year, a step back; day first gives 12 January and then 1 February,
        // so that order is chosen.
        QTest::newRow("time running forward decides")
            << QByteArray("12/01/27 10:00:00 5\n01/02/27 10:00:00 6\n")
            << QList{at(2027, 1, 12, 10, 0), at(2027, 2, 1, 10, 0)} << QList{5.0, 6.0}
            << "Read as: date (day first), time, value; 2 readings from 2 lines.";
        // A single date of 03/04 with nothing else to go by falls back to month first, 4 March,
        // and the sentence must admit that this was assumed.
        QTest::newRow("nothing decides: month first, said so")
            << QByteArray("03/04/27 10:00:00 5.0\n") << QList{at(2027, 3, 4, 10, 0)} << QList{5.0}
            << "Read as: date (month first), time, value with a decimal point; 1 reading from 1 "
               "line. No date tells whether the day or the month comes first: they were read "
               "month first.";
        // The same date as above, but the decimal comma turns the fallback round to day first, so
        // it is 3 April.
        QTest::newRow("nothing decides, a decimal comma: day first, said so")
            << QByteArray("03/04/27 10:00:00 5,0\n") << QList{at(2027, 4, 3, 10, 0)} << QList{5.0}
            << "Read as: date (day first), time, value with a decimal comma; 1 reading from 1 "
               "line. No date tells whether the day or the month comes first: they were read day "
               "first, as the meter writes dates with a decimal comma.";
        QTest::newRow("headers in any wording; words below the readings are not understood")
            << QByteArray("Logged data\r\nRec\tDate\tTime\tValue\r\n\r\n1\t09/24/27\t10:00\t5\r\n"
                          "End of log\r\n")
            << QList{at(2027, 9, 24, 10, 0)} << QList{5.0}
            << "Read as: record number, date (month first), time, value; 1 reading from 5 lines; "
               "1 line not understood: line 5 'End of log'.";
        // The record number on the third line makes its layout differ. It is still read; the
        // sentence describes the layout of the other two lines and merely counts this one.
        QTest::newRow("readings in two layouts")
            << QByteArray("09/24/27 10:00 5\n09/24/27 10:01 6\n7 09/24/27 10:02 7\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1), at(2027, 9, 24, 10, 2)}
            << QList{5.0, 6.0, 7.0}
            << "Read as: date (month first), time, value; 3 readings from 3 lines (in other "
               "layouts: 1).";
        // Units.
        QTest::newRow("ppb apart and attached, divided into ppm")
            << QByteArray("09/24/27 10:00 3850 ppb\n09/24/27 10:01 1000ppb\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{3.85, 1.0}
            << "Read as: date (month first), time, value in ppb; 2 readings from 2 lines. Values "
               "in ppb were divided by 1000 into ppm: 2.";
        // The unit is found inside a longer column name and holds for the values below, which
        // carry none themselves. The heading counts as one of the 2 lines but not as one not
        // understood.
        QTest::newRow("mg/m3 from the column names")
            << QByteArray("Date,Time,Conc. (mg/m3)\n2027-09-24,10:00:00,1.5\n")
            << QList{at(2027, 9, 24, 10, 0)} << QList{1.5}
            << "Read as: date (year first), time, value with a decimal point in mg/m³; 1 reading "
               "from 2 lines.";
        // The escapes are the UTF-8 bytes of the micro sign and the raised three. 250 becomes
        // 0.25, so the record holds milligrams while the sentence still names the unit the log was
        // written in.
        QTest::newRow("micrograms divided into milligrams")
            << QByteArray("09/24/27 10:00 250 \xC2\xB5g/m\xC2\xB3\n")
            << QList{at(2027, 9, 24, 10, 0)} << QList{0.25}
            << "Read as: date (month first), time, value in µg/m³; 1 reading from 1 line. Values "
               "in µg/m³ were divided by 1000 into mg/m³: 1.";
        // The percent sign and the word after it are one unit here, not a unit and a flag, and the
        // figure 12 is left as it is.
        QTest::newRow("% LEL in two words")
            << QByteArray("09/24/27 10:00 12 % LEL\n") << QList{at(2027, 9, 24, 10, 0)}
            << QList{12.0}
            << "Read as: date (month first), time, value in % LEL; 1 reading from 1 line.";
        // A unit from the column names is accepted even when unknown, and its figures are kept
        // unconverted. Attached to a value, as in "1.0ppx" in the next test's rows, an unknown
        // unit gets the line refused.
        QTest::newRow("an unknown unit in the column names")
            << QByteArray("DATE\tTIME\tGAS [ppmv]\n09/24/27\t10:00\t5\n")
            << QList{at(2027, 9, 24, 10, 0)} << QList{5.0}
            << "Read as: date (month first), time, value in 'ppmv'; 1 reading from 2 lines. The "
               "unit 'ppmv' is not one this program knows: the figures are in the log's units.";
        // The readings of a log share one unit, since figures in ppm and mg/m3 cannot be averaged
        // or compared together. The line that differs from the two before it is refused.
        QTest::newRow("a line in another unit is refused")
            << QByteArray("09/24/27 10:00 5 ppm\n09/24/27 10:01 6 ppm\n09/24/27 10:02 7 mg/m3\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{5.0, 6.0}
            << "Read as: date (month first), time, value in ppm; 2 readings from 3 lines; 1 line "
               "not understood: line 3 '09/24/27 10:02 7 mg/m3'. Lines not understood for another "
               "unit: 1.";
        // Thousands separators.
        QTest::newRow("a comma and three digits in a file with a decimal point")
            << QByteArray("\"09/24/27\",\"10:00\",\"1,100\"\n\"09/24/27\",\"10:01\",\"950\"\n"
                          "\"09/24/27\",\"10:02\",\"12.5\"\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1), at(2027, 9, 24, 10, 2)}
            << QList{1100.0, 950.0, 12.5}
            << "Read as: date (month first), time, value with a decimal point; 3 readings from 3 "
               "lines. Thousands are separated by commas (\"1,100\" is 1100).";
        // With no decimals elsewhere, a comma before exactly three digits groups thousands, so
        // "1,600" is 1600. It must not count as a decimal comma either, as that would turn the
        // date fallback to day first and give 3 April in place of 4 March.
        QTest::newRow("no decimals anywhere: a comma and three digits group, dates stay")
            << QByteArray("03/04/27,10:00,\"1,600\"\n03/04/27,10:01,\"950\"\n")
            << QList{at(2027, 3, 4, 10, 0), at(2027, 3, 4, 10, 1)} << QList{1600.0, 950.0}
            << "Read as: date (month first), time, value; 2 readings from 2 lines. No date tells "
               "whether the day or the month comes first: they were read month first. Thousands "
               "are separated by commas (\"1,100\" is 1100).";
        // In "1.234,5" the last mark is the decimal one, so points group thousands throughout the
        // log and "1.100" is 1100, not 1.1.
        QTest::newRow("a point and a comma in one number")
            << QByteArray("24.09.2027;10:00;1.234,5\n24.09.2027;10:01;1.100\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{1234.5, 1100.0}
            << "Read as: date (day first), time, value with a decimal comma; 2 readings from 2 "
               "lines. Thousands are separated by points (\"1.100\" is 1100).";
        // "0,5" has one digit after its comma, which no thousands group can have. The comma is
        // therefore the decimal mark for the whole log, and "1,100" is 1.1 here although the same
        // shape means 1100 in the rows above.
        QTest::newRow("three decimals after a decimal comma")
            << QByteArray("24.09.2027 10:00 1,100\n24.09.2027 10:01 0,5\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{1.1, 0.5}
            << "Read as: date (day first), time, value with a decimal comma; 2 readings from 2 "
               "lines.";
        // A blank can separate fields, so it is the quotes that hold "1 234,5" together as one
        // number.
        QTest::newRow("blanks in a quoted value with a decimal comma")
            << QByteArray("24.09.2027;10:00;\"1 234,5\"\n24.09.2027;10:01;\"0,5\"\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{1234.5, 0.5}
            << "Read as: date (day first), time, value with a decimal comma; 2 readings from 2 "
               "lines. Thousands are separated by blanks (\"1 100\" is 1100).";
        // An apostrophe separates no fields, so the grouped number needs no quotes around it.
        QTest::newRow("apostrophes")
            << QByteArray("09/24/27 10:00 1'234.5\n") << QList{at(2027, 9, 24, 10, 0)}
            << QList{1234.5}
            << "Read as: date (month first), time, value with a decimal point; 1 reading from 1 "
               "line. Thousands are separated by apostrophes (\"1'100\" is 1100).";
        // Over range.
        QTest::newRow("over-range marks in place of the value")
            << QByteArray("09/24/27 10:00 5.0\n09/24/27 10:01 OVR\n09/24/27 10:02 ---\n"
                          "09/24/27 10:03 OR\n09/24/27 10:04 over\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1), at(2027, 9, 24, 10, 2),
                     at(2027, 9, 24, 10, 3), at(2027, 9, 24, 10, 4)}
            << QList{5.0, qInf(), qInf(), qInf(), qInf()}
            << "Read as: date (month first), time, value with a decimal point; 5 readings from 5 "
               "lines. Over-range readings: 4.";
        // Times.
        QTest::newRow("offsets from UTC placed on one clock, fractional seconds")
            << QByteArray("2027-09-24T10:00:00.250+02:00 1.5\n2027-09-24T09:01:00+01:00 2.5\n")
            << QList{at(2027, 9, 24, 10, 0).addMSecs(250), at(2027, 9, 24, 10, 1)}
            << QList{1.5, 2.5}
            << "Read as: date (year first), time, value with a decimal point; 2 readings from 2 "
               "lines. Times were written with their offset from UTC: they were placed on the "
               "meter's clock at UTC+02:00, the first one's offset. Readings moved to that clock: "
               "1.";
        // A month by name leaves no doubt about the order, so day and month may change places from
        // line to line, as in "Sep 26 2027" after "25-Mar-2027". The year may have two digits and
        // the parts may be joined by blanks, hyphens or points. The escape in the first line is
        // the UTF-8 form of "ä".
        QTest::newRow("month names in English and German")
            << QByteArray("24 M\xC3\xA4r 2027 10:00 1.0\n25-Mar-2027 10:00 2.0\n"
                          "Sep 26 2027 10:00 3.0\n27.Okt.27 10:00 4.0\n28. Dez. 2027 10:00 5.0\n")
            << QList{at(2027, 3, 24, 10, 0), at(2027, 3, 25, 10, 0), at(2027, 9, 26, 10, 0),
                     at(2027, 10, 27, 10, 0), at(2027, 12, 28, 10, 0)}
            << QList{1.0, 2.0, 3.0, 4.0, 5.0}
            << "Read as: date (month by name), time, value with a decimal point; 5 readings from "
               "5 lines.";
        // A named month among numeric dates is read and counted as another layout. The description
        // keeps to the day-first form of the first two lines.
        QTest::newRow("a named month in a day-first log")
            << QByteArray("13/04/27 10:00 1\n13/04/27 10:01 2\n14-Apr-2027 10:02 3\n")
            << QList{at(2027, 4, 13, 10, 0), at(2027, 4, 13, 10, 1), at(2027, 4, 14, 10, 2)}
            << QList{1.0, 2.0, 3.0}
            << "Read as: date (day first), time, value; 3 readings from 3 lines (in other "
               "layouts: 1).";
        // The mark is a string literal of its own because a hex escape takes in every hex digit
        // that follows: written together, "\xBF" would swallow the 09 of the date. The lone CRs
        // must end lines, or both readings would run into one.
        QTest::newRow("a byte order mark and lone CR line ends")
            << QByteArray("\xEF\xBB\xBF"
                          "09/24/27 10:00 1.0\r09/24/27 10:01 2.0\r")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{1.0, 2.0}
            << "Read as: date (month first), time, value with a decimal point; 2 readings from 2 "
               "lines.";
        // With nothing but the time after the date, the value is looked for in front of it. On the
        // second line that is 13.5, the number next to the date, and not the 7.
        QTest::newRow("the value before the date")
            << QByteArray("12.5 09/24/27 10:00\n7 13.5 09/24/27 10:01\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{12.5, 13.5}
            << "Read as: value with a decimal point, date (month first), time; 2 readings from 2 "
               "lines.";
        // Two numbers follow the time, and the names tell them apart: 12.3 stands under PPM, 21.5
        // under another name. The unit is taken from that name as well.
        QTest::newRow("an extra number: the column named for the value")
            << QByteArray(
                   "Date,Time,Temp,PPM\n09/24/27,10:00,21.5,12.3\n09/24/27,10:01,21.6,12.4\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1)} << QList{12.3, 12.4}
            << "Read as: date (month first), time, value with a decimal point in ppm; 2 readings "
               "from 3 lines.";
        // Without names, the unit beside 12.3 marks it as the value. If neither number had a unit,
        // the line would be refused, as "two values" in the next test shows.
        QTest::newRow("an extra number: the one with a unit")
            << QByteArray("09/24/27 10:00 21.5 12.3 ppm\n") << QList{at(2027, 9, 24, 10, 0)}
            << QList{12.3}
            << "Read as: date (month first), time, value with a decimal point in ppm; 1 reading "
               "from 1 line.";
        QTest::newRow("times the same and back, named by their lines")
            << QByteArray("09/24/27 10:00 1\n09/24/27 10:01 2\n09/24/27 10:01 3\n"
                          "09/24/27 10:00 4\n09/24/27 10:02 5\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1), at(2027, 9, 24, 10, 1),
                     at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 2)}
            << QList{1.0, 2.0, 3.0, 4.0, 5.0}
            << "Read as: date (month first), time, value; 5 readings from 5 lines. Times not "
               "after the one before: line 3 has the time of line 2, line 4 is 60 s before line "
               "3 (1 at the time of the reading before: that one stands for no time; 1 back in "
               "time: the log breaks there).";
        // The steps are three of 60 s and then three of 300 s. The new interval starts at 10:03,
        // the reading from which the first long step is taken, not at 10:08 where that step ends.
        QTest::newRow("an interval changed part-way")
            << QByteArray("09/24/27 10:00 1\n09/24/27 10:01 1\n09/24/27 10:02 1\n09/24/27 10:03 1\n"
                          "09/24/27 10:08 1\n09/24/27 10:13 1\n09/24/27 10:18 1\n")
            << QList{at(2027, 9, 24, 10, 0), at(2027, 9, 24, 10, 1), at(2027, 9, 24, 10, 2),
                     at(2027, 9, 24, 10, 3), at(2027, 9, 24, 10, 8), at(2027, 9, 24, 10, 13),
                     at(2027, 9, 24, 10, 18)}
            << QList{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}
            << "Read as: date (month first), time, value; 7 readings from 7 lines. Log "
               "intervals: 1 min from 2027-09-24 10:00:00, 5 min from 2027-09-24 10:03:00.";
        // Even with no reading at all, words alone pass as a heading, but a line with a number in
        // it is reported, as it might have been meant as a reading.
        QTest::newRow("nothing to read")
            << QByteArray("hello\r\n12 monkeys\r\n") << QList<QDateTime>{} << QList<double>{}
            << "No readings in 2 lines; 1 line not understood: line 2 '12 monkeys'.";
    }
    // The sentence is compared first: it names the layout, units and counts, so a failure there
    // tells more than a wrong number would.
    void readsLayoutsByTheShapeOfTheirFields() {
        QFETCH(QByteArray, text);
        QFETCH(QList<QDateTime>, clocks);
        QFETCH(QList<double>, values);
        QFETCH(QString, readAs);
        const LogReadings read = parseLogReadings(text, Today);
        QCOMPARE(readAsText(read), readAs);
        QCOMPARE(read.records.size(), clocks.size());
        for (qsizetype i = 0; i < clocks.size(); ++i) {
            QCOMPARE(read.records[i].clock, clocks[i]);
            // The rows write over range as infinity, while a record has a flag for it. QCOMPARE
            // takes two infinities of the same sign as equal.
            QCOMPARE(read.records[i].overRange ? qInf() : read.records[i].ppm, values[i]);
        }
    }

    // Each line alone after a reading that settles the date order.
    void linesThatAreNoReadings_data() {
        // The rows are near misses: each comes close to a line that reads well, and the parser has
        // to refuse it, not pick out the part that would do.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("no value") << QByteArray("09/24/27 10:00:00");
        QTest::newRow("no time") << QByteArray("Logged 09/24/27 by QX 5");
        QTest::newRow("two values") << QByteArray("09/24/27 10:00:00 1.0 2.0");
        // Number conversions commonly accept NaN and inf as words. One such value in the records
        // would spoil every sum made from them.
        QTest::newRow("NaN") << QByteArray("09/24/27 10:00:00 NaN");
        // The good 5.0 does not rescue the line, although ordinary words after a value are taken
        // as flags.
        QTest::newRow("inf beside a value") << QByteArray("09/24/27 10:00:00 5.0 -inf");
        QTest::newRow("eight whole digits") << QByteArray("09/24/27 10:00:00 12345678");
        QTest::newRow("seven decimals") << QByteArray("09/24/27 10:00:00 1.0000001");
        // Neither reading is taken: a line stands for one reading or for none.
        QTest::newRow("two readings on a line")
            << QByteArray("09/24/27 10:00:00 1.0 09/24/27 10:01:00 2.0");
        QTest::newRow("no such hour") << QByteArray("09/24/27 25:00 1.0");
        QTest::newRow("no 13 PM") << QByteArray("09/24/27 1:00 13 PM 1.0");
        // 13 and PM contradict each other. The hour must fit a twelve-hour clock when a mark is
        // present, and is not read as 13:00 with the mark ignored.
        QTest::newRow("PM at 13 o'clock") << QByteArray("09/24/27 13:00PM 1.0");
        QTest::newRow("one-digit minutes") << QByteArray("09/24/27 10:0 1.0");
        QTest::newRow("a number between date and time") << QByteArray("09/24/27 5 10:00 1.0");
        // This would be a good date with the day first, but the order belongs to the log and not
        // to the line. The reading above has 13 in second place, which makes it month first, and
        // 24 is no month.
        QTest::newRow("no such date in the log's order") << QByteArray("24/09/27 10:00 1.0");
        // After a leading year the month comes next. A year followed by day and month is not tried
        // as a way out.
        QTest::newRow("month 24 after the year") << QByteArray("2027/24/09 10:00 1.0");
        QTest::newRow("one-digit year") << QByteArray("9/24/7 10:00 1.0");
        QTest::newRow("two units") << QByteArray("09/24/27 10:00 1.0 ppm ppb");
        // A unit picks the value out of two numbers only when one of them has it. Here both do, so
        // nothing decides.
        QTest::newRow("two numbers, both with a unit")
            << QByteArray("09/24/27 10:00 1.0ppm 2.0ppm");
        QTest::newRow("an unknown unit attached") << QByteArray("09/24/27 10:00 1.0ppx");
        // A number in front of the date can be the value, as in "12.5 09/24/27 10:00", but one
        // written like a record number must not become a reading of 1.
        QTest::newRow("a record number and no value") << QByteArray("0001 09/24/27 10:00");
        // Groups after the first need three digits. Dropping the commas regardless would turn this
        // into 110000.
        QTest::newRow("thousands grouped unevenly") << QByteArray("09/24/27 10:00 1,10,000");
        // Offsets in use around the world go no further than 14 hours ahead of UTC.
        QTest::newRow("a time zone out of range") << QByteArray("09/24/27 10:00:00+15:00 1.0");
        QTest::newRow("two signs") << QByteArray("09/24/27 10:00 --1.0");
        // The open quote may spoil its own line but must not reach back to the good one before it.
        QTest::newRow("a quote never closed") << QByteArray("\"09/24/27 10:00 1.0");
        // A few words after the value are flags, but their number is limited, so the good
        // beginning does not save this line.
        QTest::newRow("a thousand words") << "09/24/27 10:00 1.0" + QByteArray(" x").repeated(1000);
    }
    void linesThatAreNoReadings() {
        QFETCH(QByteArray, line);
        const LogReadings read = parseLogReadings("09/13/27 09:00 1.0\n" + line + "\n", Today);
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(lineNumbers(read.notUnderstood), QList{2});
    }

    // "instrument" and "user" are what the single reading carries; "named" is what
    // loggedInstrument() finds for the whole text. They differ where the identifiers are restarted
    // before the reading.
    void identifiersComeFromHeadersOrColumns_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("named");
        QTest::newRow("labels with colons on their own lines")
            << QByteArray("INST ID: QXA12345\r\nUSER ID: J SMITH\r\n09/24/27 10:00 1.0\r\n")
            << "QXA12345"
            << "J SMITH"
            << "QXA12345";
        QTest::newRow("labels and values between commas")
            << QByteArray("Inst ID,QXB2,User ID,U2\r\n09/24/27 10:00 1.0") << "QXB2"
            << "U2"
            << "QXB2";
        // The title begins a new log, so the reading below it belongs to no named instrument,
        // although the text as a whole still names A.
        QTest::newRow("the meter's title restarts them")
            << QByteArray("INST ID A  USER ID B\r\n740QX data log\r\n09/24/27 10:00 1.0")
            << QString() << QString() << "A";
        // The mark has the same effect in the middle of a line, and what follows it on that line
        // is still read as a reading.
        QTest::newRow("the end mark restarts them")
            << QByteArray("INST ID A  USER ID B\r\n#09/24/27 10:00 1.0") << QString() << QString()
            << "A";
        // Inside quotes a semicolon is text and a doubled quote stands for one, so the field reads
        // Q;"X". The byte C9 before an M is not valid UTF-8 and has to be taken as Latin-1, where
        // it is É.
        QTest::newRow("quoted columns separated by semicolons")
            << QByteArray("\"INST ID\";\"USER ID\";\"DATE\";\"TIME\";\"PPM\"\r\n"
                          "\"Q;\"\"X\"\"\";\xC9MILE;24/09/27;10:00:00;\"0,5\"\r\n")
            << "Q;\"X\""
            << "\u00C9MILE"
            << "Q;\"X\"";
        // If the quoted marks counted, the line would be cut at the first one and its identifiers
        // would be lost.
        QTest::newRow("a quoted \"#\" is no end mark")
            << QByteArray("INST ID,USER ID,DATE,TIME,PPM\r\n\"QX#1\",\"#\",09/24/27,10:00,1.0\r\n")
            << "QX#1"
            << "#"
            << "QX#1";
        // The identifier is dropped whole and not cut short, as a shortened one could pass for
        // some other instrument's. The reading below it is still read.
        QTest::newRow("a 1 MB identifier is no identifier")
            << "INST ID " + QByteArray(1 << 20, 'A') + "\r\n09/24/27 10:00 1.0" << QString()
            << QString() << QString();
    }
    void identifiersComeFromHeadersOrColumns() {
        QFETCH(QByteArray, text);
        QFETCH(QString, instrument);
        QFETCH(QString, user);
        QFETCH(QString, named);
        const LogReadings read = parseLogReadings(text, Today);
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.records[0].instrumentId(), instrument);
        QCOMPARE(read.records[0].userId(), user);
        QCOMPARE(loggedInstrument(read), named);
    }

    void theLoggedInstrumentIsTheOneTheTextNames() {
        const QByteArray a = "INST ID QXA1  USER ID U\r\n09/24/27 10:00 1.0\r\n#";
        const QByteArray b = "INST ID QXB2  USER ID U\r\n09/24/27 10:00 1.0\r\n#";
        // The same name twice is still one instrument. Two different names, or none, give an empty
        // string, so a caller cannot take a mixed log for one meter's.
        QCOMPARE(loggedInstrument(parseLogReadings(a + a, Today)), QStringLiteral("QXA1"));
        QCOMPARE(loggedInstrument(parseLogReadings(a + b, Today)), QString());
        QCOMPARE(loggedInstrument(parseLogReadings("09/24/27 10:00 1.0", Today)), QString());
        // An empty memory still says whose it is.
        QCOMPARE(loggedInstrument(parseLogReadings("INST ID: QXC3\r\n#", Today)),
                 QStringLiteral("QXC3"));
    }

    // Lines not understood are counted by number, and only the start of the
    // first few is kept, whatever their number and length.
    void linesNotUnderstoodAreCountedNotCopied() {
        QByteArray text = "09/24/27 10:00 1.0\r\n";
        text += QByteArray("garbage 1\r\n").repeated(100000); // lines 2 to 100001
        text += "09/24/27 10:01 1.0\r\n" + QByteArray(1 << 20, '7') + "#tail 2";
        const LogReadings read = parseLogReadings(text, Today);
        QCOMPARE(read.records.size(), 2);
        // 100000 lines of garbage and the long one. The "#" divides the long line into two pieces
        // that both fail, yet it counts once.
        QCOMPARE(read.notUnderstoodCount, 100001);
        // Lines next to each other share one run, so the list grows with the number of runs and
        // not with the number of bad lines.
        QCOMPARE(read.notUnderstood.size(), 2);
        QCOMPARE(read.notUnderstood[0].first, 2);
        QCOMPARE(read.notUnderstood[0].last, 100001);
        // The long line and its tail after "#" are one line.
        QCOMPARE(read.notUnderstood[1].first, 100003);
        QCOMPARE(read.notUnderstood[1].last, 100003);
        QCOMPARE(read.lineCount, 100003);
        QCOMPARE(read.excerpts.size(), 3);
        QCOMPARE(read.excerpts[2].lineNumber, 4);
        QCOMPARE(read.excerpts[0].text, QStringLiteral("garbage 1"));
        const QString readAs = readAsText(read);
        // The sentence is shown to people and has to stay short even for a log with 100001 bad
        // lines.
        QVERIFY2(readAs.size() < 400, qPrintable(readAs));
        QVERIFY(readAs.contains(QStringLiteral("100001 lines not understood: line 2 'garbage 1', "
                                               "line 3 'garbage 1', line 4 'garbage 1', …")));

        // An excerpt keeps 40 characters and an ellipsis for the rest, however long the line was.
        const LogReadings longLine = parseLogReadings(QByteArray(1 << 20, '7') + "\x01", Today);
        QCOMPARE(longLine.excerpts.size(), 1);
        QCOMPARE(longLine.excerpts[0].text, QString(40, u'7') + u'…');
        // A control character is shown as the replacement character and a tab as a blank, so an
        // excerpt stays on one line of plain text.
        const LogReadings control = parseLogReadings("1\x01\t2", Today);
        QCOMPARE(control.excerpts[0].text, QStringLiteral("1\uFFFD 2"));
    }

    void theLogIntervalIsTheMostCommonStep() {
        QByteArray text;
        const QDateTime start = at(2027, 9, 24, 6, 0);
        QDateTime clock = start;
        for (int i = 0; i < 20; ++i) {
            text += clock.toString(QStringLiteral("MM/dd/yy HH:mm:ss")).toLatin1() + " 1.0\n";
            // Two minutes apart, with a gap of three hours and three odd steps.
            clock = clock.addSecs(i == 10 ? 3 * 3600 : i % 7 == 3 ? 45 : 120);
        }
        // The 20 readings have 19 steps between them: 16 of 120 s, two of 45 s and the gap of
        // 10800 s. Their mean would be about 674 s, which is why the most common step is wanted.
        QCOMPARE(parseLogReadings(text, Today).logIntervalSeconds, 120);
        // Two readings at the same time have no step forward between them, and zero then says that
        // no interval was found.
        QCOMPARE(
            parseLogReadings("09/24/27 10:00 1.0\n09/24/27 10:00 2.0", Today).logIntervalSeconds,
            0);
    }

    // Times in UTC go on the meter's clock at the PC's offset then, once for
    // the whole log, so that their steps stay as they were.
    void utcTimesArePlacedAtThePcsOffset() {
        const QDateTime utc(QDate(2027, 7, 1), QTime(12, 0), Qt::UTC);
        // The offset is worked out from the PC's own zone on the day of the first reading, summer
        // time included, so the test holds wherever it is run.
        const int offset = utc.toLocalTime().offsetFromUtc();
        const LogReadings read =
            parseLogReadings("2027-07-01T12:00:00Z 1.0\n2027-07-01T12:01:00.5Z 2.0\n", Today);
        QCOMPARE(read.records.size(), 2);
        QCOMPARE(read.records[0].clock, at(2027, 7, 1, 12, 0).addSecs(offset));
        // The same offset is added to the second reading, half second and all, so the 60.5 s
        // between the two are kept. On a PC two hours ahead of UTC they come out as 14:00:00 and
        // 14:01:00.5.
        QCOMPARE(read.records[1].clock, at(2027, 7, 1, 12, 1).addMSecs(500).addSecs(offset));
        QCOMPARE(read.clockOffsetSeconds, offset);
        QVERIFY(readAsText(read).contains(QStringLiteral("Times were written in UTC")));
    }

    // The rows mark the edges of a window of 100 years, from 80 before the current year to 19
    // after it. For 2026 that is 1946 to 2045, so 45 lies ahead and 46 in the past; for 2090 it is
    // 2010 to 2109, so 09 is 2109 because 2009 would be 81 years back.
    void twoDigitYearsFallInAWindowAroundToday_data() {
        QTest::addColumn<QByteArray>("year");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("expected");
        QTest::newRow("this year") << QByteArray("26") << Today << 2026;
        QTest::newRow("19 years on") << QByteArray("45") << Today << 2045;
        QTest::newRow("20 years on is the past") << QByteArray("46") << Today << 1946;
        QTest::newRow("80 years back") << QByteArray("46") << QDate(2026, 1, 1) << 1946;
        QTest::newRow("last century") << QByteArray("99") << Today << 1999;
        QTest::newRow("next century") << QByteArray("05") << QDate(2095, 6, 1) << 2105;
        QTest::newRow("over 80 years back moves on")
            << QByteArray("09") << QDate(2090, 1, 1) << 2109;
    }
    void twoDigitYearsFallInAWindowAroundToday() {
        QFETCH(QByteArray, year);
        QFETCH(QDate, today);
        QFETCH(int, expected);
        // 15 can only be a day, so the year is the one thing left open in this date. The text has
        // no line end, and its last line must be read all the same.
        const LogReadings read = parseLogReadings("06/15/" + year + " 12:00:00 1.0", today);
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.records[0].clock.date().year(), expected);
    }

    // Whatever the bytes, every line ends up a reading, a line not understood
    // or a line with nothing to read.
    void takesAnyBytes_data() {
        QTest::addColumn<QByteArray>("text");
        // Built byte by byte, because a string literal would end at its zero byte when turned into
        // a QByteArray.
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte += char(b);
        QTest::newRow("every byte") << everyByte;
        // A hundred thousand of one special character make a single line of quotes or commas, or
        // as many separate pieces for the marks, which would show up work that grows out of hand
        // with length.
        QTest::newRow("quotes") << QByteArray(100000, '"');
        QTest::newRow("commas") << QByteArray(100000, ',');
        QTest::newRow("marks") << QByteArray(100000, '#');
        QTest::newRow("slashes and colons") << QByteArray("1/1/1 1:1:1 1,1,1/1/").repeated(5000);
        // The seed is fixed, so the noise is the same in every run and a failure can be repeated.
        QRandomGenerator random(740);
        QByteArray noise(200000, '\0');
        for (char &c : noise)
            c = "0123456789/:,.\" -#\r\nAPMT;\tpm"[random.bounded(27)];
        QTest::newRow("log-like noise") << noise;
    }
    void takesAnyBytes() {
        QFETCH(QByteArray, text);
        const LogReadings read = parseLogReadings(text, Today);
        // An upper limit, hence the "at most" below: CR and LF count separately even where
        // together they end one line, and blank pieces or headings are neither readings nor
        // reported.
        const qsizetype pieces = text.count('\n') + text.count('\r') + text.count('#') + 1;
        QVERIFY(read.records.size() + read.notUnderstoodCount <= pieces);
        for (const LogReading &record : read.records)
            QVERIFY(record.clock.isValid() && std::isfinite(record.ppm));
        // Even when nothing could be read, there has to be a sentence that says so.
        QVERIFY(!readAsText(read).isEmpty());
    }
};

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestLogReadings)
#include "tst_log_readings.moc"
