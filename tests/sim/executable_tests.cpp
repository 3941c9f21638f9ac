// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "factory_blocks.h"
#include "meter_fixture.h"
#include "pty_client.h"
#include "sim_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <termios.h>

namespace {

QByteArray fileContents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestSim::executableServesPseudoTerminal() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("meter");
    SimProcess sim;
    QVERIFY(sim.start({"--baud", "1200", "--link", link, "--record", dir.filePath("received"),
                       "--state", dir.path(), "--log-records", "2"}));
    QVERIFY2(sim.devicePath().startsWith("/dev/pts/"), qPrintable(sim.devicePath()));
    QCOMPARE(QFileInfo(link).symLinkTarget(), sim.devicePath());

    PtyClient port;
    QVERIFY(port.open(link));
    QVERIFY(port.write("X"));
    QCOMPARE(port.read(2, HangMs), QByteArray("OK"));
    QVERIFY(port.write("C")); // free memory: all but the two records
    QCOMPARE(port.read(4, HangMs), QByteArray("4093"));

    // 113 bytes at 1200 baud, 10 bits each, take 0.942 s on a real line.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(port.write("S"));
    const QByteArray block = port.read(113, HangMs);
    const double seconds = clock.nsecsElapsed() / 1e9;
    QCOMPARE(block, QByteArray::fromStdString(qx740sim::factorySettingsBlock()));
    QVERIFY2(seconds >= 0.9417 && seconds < 0.9417 * 1.04, qPrintable(QString::number(seconds)));

    const QByteArray newBlock = everyByteValue(113);
    QVERIFY(port.write("N"));
    QCOMPARE(port.read(4, HangMs), QByteArray("OKAY"));
    QVERIFY(port.write(newBlock));
    QTRY_COMPARE_WITH_TIMEOUT(fileContents(dir.filePath("settings.bin")), newBlock, HangMs);
    QCOMPARE(fileContents(dir.filePath("received")), "XCSN" + newBlock);

    sim.process().terminate();
    QVERIFY(sim.process().waitForFinished(HangMs));
    QCOMPARE(sim.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.process().exitCode(), 0);
    QVERIFY2(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink(), "link left behind");
}

void TestSim::executableHangsUp() {
    QTemporaryDir dir;
    const QString link = dir.filePath("meter");
    SimProcess sim;
    QVERIFY(sim.start({"--fault", "hangup=5", "--link", link}));
    PtyClient port;
    QVERIFY(port.open(link));
    QVERIFY(port.write("S"));
    const QByteArray received = port.read(113, HangMs);
    QCOMPARE(received, QByteArray::fromStdString(qx740sim::factorySettingsBlock()).left(5));
    QVERIFY2(port.hungUp(), "the program's side must see the device vanish");
    QVERIFY(sim.process().waitForFinished(HangMs));
    QCOMPARE(sim.process().exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSim::executableSendsInBursts_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("the meter's pause") << QStringList{} << 500;
    QTest::newRow("a pause of its own") << QStringList{"--slow-pause", "1200"} << 1200;
}

void TestSim::executableSendsInBursts() {
    QFETCH(QStringList, options);
    QFETCH(int, pauseMs);
    SimProcess sim;
    QVERIFY(sim.start(QStringList{"--fault", "slow"} + options));
    PtyClient port;
    QVERIFY(port.open(sim.devicePath()));
    QVERIFY(port.write("S"));
    QCOMPARE(port.read(16, HangMs).size(), 16); // one burst: 17 ms at 9600 baud
    QElapsedTimer pause;
    pause.start();
    QCOMPARE(port.read(1, pauseMs + 5000).size(), 1);
    // The burst may still have been on the line when the clock started.
    QVERIFY2(pause.elapsed() >= pauseMs - 50, qPrintable(QString::number(pause.elapsed())));
}

// A pseudo-terminal carries bytes at any rate; --only-baud makes the meter
// hear only the rate it was started with, as on a real line.
void TestSim::executableAnswersOnlyAtItsRate() {
    QTemporaryDir dir;
    const QString record = dir.filePath("received");
    SimProcess sim;
    QVERIFY(sim.start({"--baud", "1200", "--only-baud", "--record", record}));
    PtyClient port;
    QVERIFY(port.open(sim.devicePath()));
    for (const unsigned wrongRate : {B9600, B150}) {
        QVERIFY(port.setRate(wrongRate));
        QVERIFY(port.write("X"));
        QCOMPARE(port.read(2, 400), QByteArray());
    }
    QVERIFY(port.setRate(B1200));
    QVERIFY(port.write("X"));
    QCOMPARE(port.read(2, HangMs), QByteArray("OK"));
    // Every byte is recorded, heard or not.
    QTRY_COMPARE_WITH_TIMEOUT(fileContents(record), QByteArray("XXX"), HangMs);
}

// One command, and the line never goes quiet again: far more than any reply
// holds, none of it a reply the program waits for.
void TestSim::executableFloodsWithoutEnd() {
    SimProcess sim;
    QVERIFY(sim.start({"--fault", "flood"}));
    PtyClient port;
    QVERIFY(port.open(sim.devicePath()));
    QVERIFY(port.write("X"));
    const QByteArray first = port.read(1000, HangMs); // 1.04 s at 9600 baud
    QCOMPARE(first.size(), 1000);
    QVERIFY(!first.contains("OK") && !first.contains('#'));
    QCOMPARE(port.read(500, HangMs).size(), 500);
}

void TestSim::executableRejectsBadCommandLine() {
    QProcess bad;
    bad.start(SimProcess::executable(), {"--baud", "1000"});
    QVERIFY(bad.waitForFinished(HangMs));
    QCOMPARE(bad.exitCode(), 1);
    // Whoever starts the simulator takes its first line for a device: say nothing there.
    QCOMPARE(bad.readAllStandardOutput(), QByteArray());
    QVERIFY(bad.readAllStandardError().contains("--baud"));

    QProcess help;
    help.start(SimProcess::executable(), {"--help"});
    QVERIFY(help.waitForFinished(HangMs));
    QCOMPARE(help.exitCode(), 0);
    QVERIFY(help.readAllStandardOutput().startsWith("Usage: qx740-sim"));
}
