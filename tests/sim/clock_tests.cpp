// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "meter_fixture.h"

#include <QTest>

// Sets the simulated meter's clock with "t", lets time pass and reads it back with "T", one table
// row per case. A row's clock block runs from seconds up to years, while the snapshot has the date
// first and no seconds at all. Each row runs against a fresh MeterFixture, whose time moves only
// through wait(), so no row depends on the real clock.
void TestSim::clockSetAndRead_data() {
    QTest::addColumn<QByteArray>("clockBlock"); // ss nn hh dd mm yy
    QTest::addColumn<bool>("european");
    QTest::addColumn<int>("waitSeconds");
    QTest::addColumn<QByteArray>("snapshot"); // date as three pairs, then hh mm

    QTest::newRow("set and read") << QByteArray("301722311226") << false << 0
                                  << QByteArray("1231262217");
    QTest::newRow("keeps running")
        << QByteArray("301722311226") << false << 45 << QByteArray("1231262218");
    QTest::newRow("European: day first")
        << QByteArray("301722311226") << true << 0 << QByteArray("3112262217");
    // 23:59:59 on 31 December 99 plus 2 s is 00:00:01 on 1 January 00, so the year wraps to two
    // zeros.
    QTest::newRow("new century") << QByteArray("595923311299") << false << 2
                                 << QByteArray("0101000000");
    QTest::newRow("leap day") << QByteArray("000012290228") << false << 0
                              << QByteArray("0229281200");
    // A time that cannot be leaves the clock as it was (the PC's time here).
    QTest::newRow("no 29 February 2027")
        << QByteArray("000012290227") << false << 0 << QByteArray("0924271405");
    QTest::newRow("month 13") << QByteArray("000012011327") << false << 0
                              << QByteArray("0924271405");
    QTest::newRow("hour 24") << QByteArray("000024010127") << false << 0
                             << QByteArray("0924271405");
    QTest::newRow("not digits") << QByteArray("0000120101a7") << false << 0
                                << QByteArray("0924271405");
}

void TestSim::clockSetAndRead() {
    QFETCH(QByteArray, clockBlock);
    QFETCH(bool, european);
    QFETCH(int, waitSeconds);
    QFETCH(QByteArray, snapshot);
    MeterFixture meter;
    if (european)
        meter.applySettings(factorySettingsWith(82, QByteArray(1, '\x01')));
    // The one OKAY answers the "t" itself. An impossible time gets the same reply as a good one,
    // so only the later "T" shows whether the clock took it.
    QCOMPARE(meter.send("t" + clockBlock), QByteArray("OKAY"));
    meter.wait(std::chrono::seconds(waitSeconds));
    QCOMPARE(meter.send("T"), snapshot);
}
