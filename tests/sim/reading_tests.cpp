// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "meter_fixture.h"
#include "reading_signal.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

// Checks the simulated gas signal from two sides: the readings a polled meter gives against its
// alarm levels, and the text made from a single ppm value. Each _data function fills the table
// whose rows QTest feeds, one at a time, to the test of the same name. The first test goes through
// the meter fixture, while the second calls the formatter directly.
void TestSim::readingsCrossAlarmLevels_data() {
    QTest::addColumn<QByteArray>("peak");
    QTest::addColumn<QByteArray>("stel");

    QTest::newRow("factory levels") << QByteArray("0100") << QByteArray("0100");
    QTest::newRow("low STEL") << QByteArray("0050") << QByteArray("0025");
    QTest::newRow("high levels") << QByteArray("2000") << QByteArray("1500");
    QTest::newRow("levels of 0: still a live signal") << QByteArray("0000") << QByteArray("0000");
}

void TestSim::readingsCrossAlarmLevels() {
    QFETCH(QByteArray, peak);
    QFETCH(QByteArray, stel);
    MeterFixture meter;
    QByteArray block = factorySettingsWith(3, peak);
    // Overwrites four bytes with four digits, so the block keeps its length.
    block.replace(12, 4, stel);
    meter.applySettings(block);
    // A level of 0 gives the signal nothing to scale by, so the test expects it to behave as if
    // the level were 100.
    const double peakLevel = peak.toDouble() > 0 ? peak.toDouble() : 100.0;
    // The low point is judged by the smaller level: with peak 50 and STEL 25 some reading must
    // fall below 12.5, and another must rise above 50.
    const double lowLevel = std::min(peakLevel, stel.toDouble() > 0 ? stel.toDouble() : 100.0);

    // Poll once a second over one full swell of the signal, as the run window does.
    QList<double> readings;
    for (int second = 0; second < 300; ++second) {
        const QByteArray reply = meter.send("P");
        QCOMPARE(reply.size(), 4);
        bool isNumber = false;
        readings << reply.trimmed().toDouble(&isNumber);
        QVERIFY2(isNumber, reply);
        meter.wait(1s);
    }
    const auto [lowest, highest] = std::minmax_element(readings.begin(), readings.end());
    QVERIFY2(*highest > peakLevel, qPrintable(QString::number(*highest)));
    QVERIFY2(*lowest < lowLevel / 2, qPrintable(QString::number(*lowest)));
    const auto aboveAlarm = std::count_if(readings.begin(), readings.end(),
                                          [&](double ppm) { return ppm > peakLevel; });
    // With 300 readings, at most 99 may lie above the peak level.
    QVERIFY2(aboveAlarm < readings.size() / 3, "in alarm too long: it should happen now and then");
    for (int i = 1; i < readings.size(); ++i) {
        // A gas cloud drifts in and out; it does not jump.
        QVERIFY2(std::abs(readings[i] - readings[i - 1]) < 0.1 * peakLevel,
                 qPrintable(QString("%1 -> %2").arg(readings[i - 1]).arg(readings[i])));
    }
}

void TestSim::readingText_data() {
    QTest::addColumn<double>("ppm");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("zero keeps a leading blank") << 0.0 << QByteArray(" 0.0");
    QTest::newRow("tenths") << 12.34 << QByteArray("12.3");
    // One decimal would make this 100.0, five characters wide, so the layout has to be chosen by
    // the rounded value, not by ppm < 100.
    QTest::newRow("rounds up into hundreds") << 99.96 << QByteArray(" 100");
    QTest::newRow("hundreds drop the decimal") << 123.4 << QByteArray(" 123");
    QTest::newRow("thousands") << 1234.6 << QByteArray("1235");
    QTest::newRow("over range") << 12000.0 << QByteArray("9999");
}

void TestSim::readingText() {
    QFETCH(double, ppm);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(qx740sim::ReadingSignal::formatReading(ppm)), text);
}
