// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "meter_fixture.h"

#include <QRegularExpression>
#include <QTest>
#include <limits>

using namespace std::chrono_literals;

namespace {

// The record lines of a log, without its header and end mark.
QList<QByteArray> recordLines(const QByteArray &log, int headerLines) {
    // Dropping the end mark and splitting at "\n" leaves "\r" on each line and an empty item at
    // the end. With one header line, "H\r\nA\r\n#" gives "H\r", "A\r" and "", of which "A\r" is
    // returned. The caller must know the header length of the layout in use.
    QList<QByteArray> lines = log.chopped(1).split('\n');
    lines.removeLast(); // after the last line end
    return lines.mid(headerLines);
}

} // namespace

void TestSim::memoryFillsAndClears() {
    MeterFixture meter;
    QCOMPARE(meter.send("C"), QByteArray("4065"));
    // Offset 45 holds the interval as a four-byte float. The text "01:00" just before it is left
    // as it was, and the counts below show that the meter goes by the float.
    meter.applySettings(factorySettingsWith(45, wireBytes(10.0f))); // log every 10 s
    meter.wait(100s);
    // 100 s at one record per 10 s is ten records, so 4065 free places become 4055.
    QCOMPARE(meter.send("C"), QByteArray("4055"));
    QCOMPARE(meter.send("M"), QByteArray("OKAY"));
    QCOMPARE(meter.send("C"), QByteArray("4095"));
    QCOMPARE(meter.send("D"), QByteArray("INST ID,USER ID,DATE,TIME,PPM\r\n#"));
    // Records fall due at 10 s and 20 s after the clear, so 25 s gives two and leaves 4093 places.
    meter.wait(25s);
    QCOMPARE(meter.send("C"), QByteArray("4093"));
    QCOMPARE(recordLines(meter.send("D"), 1).size(), 2);
}

void TestSim::memoryStopsWhenFull() {
    MeterFixture meter;
    meter.applySettings(factorySettingsWith(45, wireBytes(1.0f)));
    // The 4065 free places are used up after 4065 s; the other 3135 s of the two hours must not
    // push the count below zero or the log past 4095 records.
    meter.wait(2h);
    QCOMPARE(meter.send("C"), QByteArray("0000"));
    QCOMPARE(recordLines(meter.send("D"), 1).size(), 4095);
    QCOMPARE(meter.send("M"), QByteArray("OKAY"));
    QCOMPARE(meter.send("C"), QByteArray("4095"));
}

// A loaded settings file can carry any interval: the meter logs at most as
// often as once a second and at least as seldom as its longest field, 99:99.
void TestSim::absurdLogIntervals_data() {
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QByteArray>("freeAfterTwoHours");

    QTest::newRow("1e30 s: the longest interval") << 1e30f << QByteArray("4064");
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << QByteArray("4064");
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << QByteArray("4064");
    // 99 minutes and 99 seconds are 99 * 60 + 99 = 6039 s. Two hours are 7200 s, so exactly one
    // record fits and 4065 drops to 4064.
    QTest::newRow("99:99 itself") << 6039.0f << QByteArray("4064");
    // NaN compares false with every number, so a plain range clamp would not be sure to catch it;
    // logging off means the count stays at 4065.
    QTest::newRow("not a number: logging off")
        << std::numeric_limits<float>::quiet_NaN() << QByteArray("4065");
    QTest::newRow("negative: logging off") << -60.0f << QByteArray("4065");
}

void TestSim::absurdLogIntervals() {
    QFETCH(float, seconds);
    QFETCH(QByteArray, freeAfterTwoHours);
    MeterFixture meter;
    meter.applySettings(factorySettingsWith(45, wireBytes(seconds)));
    meter.wait(2h);
    QCOMPARE(meter.send("C"), freeAfterTwoHours);
}

void TestSim::logLayouts_data() {
    QTest::addColumn<char>("dlFormat");
    QTest::addColumn<char>("european");
    QTest::addColumn<int>("headerLines");
    QTest::addColumn<QString>("firstRecord"); // the oldest record: 30 minutes before start
    QTest::addColumn<QString>("anyRecord");

    QTest::newRow("standard, U.S.A.")
        << '\0' << '\0' << 3 << "09/24/27  13:35:09 +\\d+\\.\\d"
        << "\\d\\d/\\d\\d/\\d\\d  \\d\\d:\\d\\d:\\d\\d {2,}\\d+\\.\\d";
    QTest::newRow("standard, European")
        << '\0' << '\1' << 3 << "24/09/27  13:35:09 +\\d+,\\d"
        << "\\d\\d/\\d\\d/\\d\\d  \\d\\d:\\d\\d:\\d\\d {2,}\\d+,\\d";
    QTest::newRow("data base, U.S.A.")
        << '\1' << '\0' << 1 << "00000000,000000000,09/24/27,13:35:09,\\d+\\.\\d"
        << "00000000,000000000,\\d\\d/\\d\\d/\\d\\d,\\d\\d:\\d\\d:\\d\\d,\\d+\\.\\d";
    // With a decimal comma the reading is quoted, because the comma also separates the fields.
    QTest::newRow("data base, European")
        << '\1' << '\1' << 1 << "00000000,000000000,24/09/27,13:35:09,\"\\d+,\\d\""
        << "00000000,000000000,\\d\\d/\\d\\d/\\d\\d,\\d\\d:\\d\\d:\\d\\d,\"\\d+,\\d\"";
}

void TestSim::logLayouts() {
    QFETCH(char, dlFormat);
    QFETCH(char, european);
    QFETCH(int, headerLines);
    QFETCH(QString, firstRecord);
    QFETCH(QString, anyRecord);
    MeterFixture meter;
    // Two neighbouring settings bytes are written at once: the layout at offset 81 and the
    // European flag at 82.
    meter.applySettings(factorySettingsWith(81, QByteArray().append(dlFormat).append(european)));
    meter.wait(10min); // ten more records at the factory interval of one minute

    const QByteArray log = meter.send("D");
    QVERIFY(log.endsWith("\r\n#"));
    QCOMPARE(log.count('#'), 1);
    const QList<QByteArray> records = recordLines(log, headerLines);
    // The 30 records present at the start plus the ten logged while waiting.
    QCOMPARE(records.size(), 40);
    // recordLines() leaves the "\r" on each line, so the pattern has to include it to match the
    // whole line.
    const QRegularExpression first(QRegularExpression::anchoredPattern(firstRecord + "\r"));
    QVERIFY2(first.match(QString::fromLatin1(records.first())).hasMatch(), records.first());
    const QRegularExpression any(QRegularExpression::anchoredPattern(anyRecord + "\r"));
    for (const QByteArray &record : records)
        QVERIFY2(any.match(QString::fromLatin1(record)).hasMatch(), record);
    // The newest record is the one logged at the moment of the request.
    QVERIFY(records.last().contains("14:15:09"));
}
