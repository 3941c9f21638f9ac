// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_readings.h"

#include "log_report.h"
#include "setup_codec.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QDate Today(2026, 12, 15);

QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// The text the simulated meter sends for "D" with the given layout.
QByteArray meterLog(bool commaSeparated, bool european, const QList<LogReading> &records) {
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
        const auto time =
            qx740sim::fromCivil({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
        text += report.line({*time, record.ppm});
    }
    return QByteArray::fromStdString(text + qx740sim::LogReport::EndMark);
}

QList<int> lineNumbers(const QList<UnreadLine> &lines) {
    QList<int> numbers;
    for (const UnreadLine &line : lines)
        numbers << line.lineNumber;
    return numbers;
}

} // namespace

class TestLogReadings : public QObject {
    Q_OBJECT
private slots:
    void readsWhatTheMeterSends_data() {
        QTest::addColumn<bool>("commaSeparated");
        QTest::addColumn<bool>("european");
        QTest::newRow("standard, U.S.A.") << false << false;
        QTest::newRow("standard, European") << false << true;
        QTest::newRow("data base, U.S.A.") << true << false;
        QTest::newRow("data base, European") << true << true;
    }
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
        const QByteArray text = meterLog(commaSeparated, european, sent);
        const LogReadings read = parseLogReadings(text, Today);
        QVERIFY2(read.notUnderstood.isEmpty(), read.notUnderstood.value(0).text.constData());
        QVERIFY(!read.dateOrderAssumed);
        QCOMPARE(read.records.size(), sent.size());
        for (qsizetype i = 0; i < sent.size(); ++i) {
            QCOMPARE(read.records[i].instrumentId, sent[i].instrumentId);
            QCOMPARE(read.records[i].userId, sent[i].userId);
            QCOMPARE(read.records[i].clock, sent[i].clock);
            QCOMPARE(read.records[i].ppm, sent[i].ppm);
        }
    }

    void readsHandWrittenLogs_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QDateTime>>("clocks");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("unreadLines");
        QTest::addColumn<bool>("assumed");
        QTest::newRow("decimal comma: day first")
            << QByteArray("03/04/27  10:00:00       1,5\r\n") << QList{at(2027, 4, 3, 10, 0)}
            << QList{1.5} << QList<int>{} << false;
        QTest::newRow("decimal point: month first")
            << QByteArray("03/04/27  10:00:00       1.5\r\n") << QList{at(2027, 3, 4, 10, 0)}
            << QList{1.5} << QList<int>{} << false;
        QTest::newRow("a day above 12 shows the order")
            << QByteArray("03/04/27 10:00 5\n13/04/27 10:00 6\n")
            << QList{at(2027, 4, 3, 10, 0), at(2027, 4, 13, 10, 0)} << QList{5.0, 6.0}
            << QList<int>{} << false;
        QTest::newRow("time running forward shows the order")
            << QByteArray("12/01/27 10:00:00 5\n01/02/27 10:00:00 6\n")
            << QList{at(2027, 1, 12, 10, 0), at(2027, 2, 1, 10, 0)} << QList{5.0, 6.0}
            << QList<int>{} << false;
        QTest::newRow("nothing tells: month first, said so")
            << QByteArray("03/04/27 10:00:00 5\n") << QList{at(2027, 3, 4, 10, 0)} << QList{5.0}
            << QList<int>{} << true;
        QTest::newRow("same day and month need no order")
            << QByteArray("04/04/27 10:00:00 5\n") << QList{at(2027, 4, 4, 10, 0)} << QList{5.0}
            << QList<int>{} << false;
        QTest::newRow("headers and blank lines are no readings")
            << QByteArray("740QX DATA LOG\r\nINST ID A  USER ID B\r\n\r\n  DATE      TIME   PPM"
                          "\r\n \t \r\n09/24/27  14:05:09      12.3\r\n#")
            << QList{at(2027, 9, 24, 14, 5, 9)} << QList{12.3} << QList<int>{} << false;
        QTest::newRow("lines not understood are kept with their numbers")
            << QByteArray("OK\r\n"                                     // 1: stale reply
                          "INST ID,USER ID,DATE,TIME,PPM\r\n"          // 2
                          "A,B,09/24/27,14:05:09,12.3\r\n"             // 3
                          "A,B,09/24/27,25:05:09,12.3\r\n"             // 4: no such hour
                          "A,B,13/24/27,14:05:09,12.3\r\n"             // 5: no such date
                          "A,B,09/24/27,14:05:09,12.3,7\r\n"           // 6: a field too many
                          "09/24/27  14:05:09  OVER\r\n"               // 7
                          "A,B,09/24/27,14:06:09,\"12,3\"\r\n#\r\nOK") // 8, 9 after the mark
            << QList{at(2027, 9, 24, 14, 5, 9), at(2027, 9, 24, 14, 6, 9)} << QList{12.3, 12.3}
            << QList{1, 4, 5, 6, 7, 10} << false;
        QTest::newRow("a number no meter reads is no reading")
            << QByteArray("09/24/27 14:05:09 99999999.0\n09/24/27 14:05:09 1.0000001\n"
                          "09/24/27 14:05:09 9999999.999999\n")
            << QList{at(2027, 9, 24, 14, 5, 9)} << QList{9999999.999999} << QList{1, 2} << false;
        QTest::newRow("bare CR and LF end lines too")
            << QByteArray("09/24/27 14:05:09 1.0\rjunk\n09/24/27 14:06:09 2.0")
            << QList{at(2027, 9, 24, 14, 5, 9), at(2027, 9, 24, 14, 6, 9)} << QList{1.0, 2.0}
            << QList{2} << false;
        QTest::newRow("four-digit years, dots, a negative value")
            << QByteArray("24.09.2027 14:05:09 -0,4\n") << QList{at(2027, 9, 24, 14, 5, 9)}
            << QList{-0.4} << QList<int>{} << false;
        QTest::newRow("each log after a mark finds its own order")
            << QByteArray("03/04/27 10:00 1.5\n#03/04/27 10:00 1,5\n#")
            << QList{at(2027, 3, 4, 10, 0), at(2027, 4, 3, 10, 0)} << QList{1.5, 1.5}
            << QList<int>{} << false;
    }
    void readsHandWrittenLogs() {
        QFETCH(QByteArray, text);
        QFETCH(QList<QDateTime>, clocks);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, unreadLines);
        QFETCH(bool, assumed);
        const LogReadings read = parseLogReadings(text, Today);
        QCOMPARE(lineNumbers(read.notUnderstood), unreadLines);
        QCOMPARE(read.dateOrderAssumed, assumed);
        QCOMPARE(read.records.size(), clocks.size());
        for (qsizetype i = 0; i < clocks.size(); ++i) {
            QCOMPARE(read.records[i].clock, clocks[i]);
            QCOMPARE(read.records[i].ppm, values[i]);
        }
    }

    void keepsTheTextOfLinesNotUnderstood() {
        const LogReadings read =
            parseLogReadings("09/24/27 14:05:09 1.0\r\n  stray  text \r\n#tail", Today);
        QCOMPARE(read.notUnderstood.size(), 2);
        QCOMPARE(read.notUnderstood[0].text, QByteArray("  stray  text "));
        QCOMPARE(read.notUnderstood[1].text, QByteArray("tail"));
        QCOMPARE(read.notUnderstood[1].lineNumber, 3);
    }

    void identifiersComeFromTheirLayout() {
        const LogReadings read = parseLogReadings(
            "09/24/27 14:05:09 1.0\r\n"
            "740QX DATA LOG\r\nINST ID QX 1  USER ID \xC9MILE\r\n09/24/27 14:05:09 2.0\r\n#"
            "INST ID,USER ID,DATE,TIME,PPM\r\n\"Q,\"\"X\"\" 2\",U2,09/24/27,14:05:09,3.0\r\n#",
            Today);
        QCOMPARE(read.records.size(), 3);
        QCOMPARE(read.records[0].instrumentId, QString());
        QCOMPARE(read.records[1].instrumentId, QStringLiteral("QX 1"));
        QCOMPARE(read.records[1].userId, QStringLiteral("\u00C9MILE"));
        QCOMPARE(read.records[2].instrumentId, QStringLiteral("Q,\"X\" 2"));
        QCOMPARE(read.records[2].userId, QStringLiteral("U2"));
    }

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
        const LogReadings read = parseLogReadings("06/15/" + year + " 12:00:00 1.0", today);
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.records[0].clock.date().year(), expected);
    }

    // Whatever the bytes, every line ends up a reading, a line not understood
    // or a line with nothing to read.
    void takesAnyBytes_data() {
        QTest::addColumn<QByteArray>("text");
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte += char(b);
        QTest::newRow("every byte") << everyByte;
        QTest::newRow("quotes") << QByteArray(100000, '"');
        QTest::newRow("commas") << QByteArray(100000, ',');
        QTest::newRow("marks") << QByteArray(100000, '#');
        QTest::newRow("slashes and colons") << QByteArray("1/1/1 1:1:1 1,1,1/1/").repeated(5000);
        QRandomGenerator random(740);
        QByteArray noise(200000, '\0');
        for (char &c : noise)
            c = "0123456789/:,.\" -#\r\nA"[random.bounded(21)];
        QTest::newRow("log-like noise") << noise;
    }
    void takesAnyBytes() {
        QFETCH(QByteArray, text);
        const LogReadings read = parseLogReadings(text, Today);
        const qsizetype pieces = text.count('\n') + text.count('\r') + text.count('#') + 1;
        QVERIFY(read.records.size() + read.notUnderstood.size() <= pieces);
        for (const LogReading &record : read.records)
            QVERIFY(record.clock.isValid());
    }
};

QTEST_GUILESS_MAIN(TestLogReadings)
#include "tst_log_readings.moc"
