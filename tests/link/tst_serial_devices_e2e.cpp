// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_return_watch.h"
#include "line_choice.h"
#include "meter_finder.h"
#include "port_list.h"
#include "process_load.h"
#include "qt_serial_port.h"
#include "sim_process.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(MeterFinder::Outcome)

// Finding the meter and losing it, over real pseudo-terminals served by qx740-sim.
class TestSerialDevicesE2e : public QObject {
    Q_OBJECT

private slots:
    void findsTheMeterAtItsSpeedPastASilentDevice();
    void saysWhyEachDeviceFailed();
    void cancelStopsAtOnce();
    void portReportsALostDeviceOnce();
    void deviceComingBackIsNoticed();
};

namespace {
struct Progress {
    QString device;
    int baudRate;
    int step;
    int steps;
};

// Runs a search to its end on the event loop, noting every step. How long it
// holds the event loop is the bench's find_meter_ui_lag_ms.
struct Search {
    MeterFinder finder;
    QList<Progress> steps;
    std::optional<MeterFinder::Outcome> outcome;

    explicit Search(const QList<PortListEntry> &devices) {
        QObject::connect(&finder, &MeterFinder::progress,
                         [this](const PortListEntry &device, int rate, int step, int count) {
                             steps.append({device.path, rate, step, count});
                         });
        QObject::connect(&finder, &MeterFinder::finished,
                         [this](const MeterFinder::Outcome &result) { outcome = result; });
        finder.start(devices);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 60000);
    }
};

PortListEntry entryFor(const QString &path) {
    return {path, path, path};
}

} // namespace

void TestSerialDevicesE2e::findsTheMeterAtItsSpeedPastASilentDevice() {
    QTemporaryDir dir;
    const QString record = dir.filePath("meter-heard");
    SimProcess silent, meter;
    QVERIFY(silent.start({"--fault", "silent"}));
    QVERIFY(meter.start({"--baud", "1200", "--only-baud", "--record", record}));
    const QString meterLink = dir.filePath("qx740");
    QVERIFY(QFile::link(meter.devicePath(), meterLink));

    // Both ptys reach the list the way the menu gets it, named by Com slots;
    // the machine's own ports are left alone.
    QList<PortListEntry> devices = listPorts(systemPortSource(), {silent.devicePath(), meterLink});
    devices.removeIf(
        [](const PortListEntry &entry) { return !entry.device.startsWith("/dev/pts/"); });
    QCOMPARE(devices.size(), 2);
    Search search(devices);
    QVERIFY(search.outcome->found);
    QCOMPARE(search.outcome->path, meterLink);
    QCOMPARE(LineChoice::baudRate(search.outcome->baudIndex), 1200);
    QCOMPARE(search.outcome->failures.size(), 1);
    QCOMPARE(search.outcome->failures[0].path, silent.devicePath());
    QCOMPARE(search.outcome->failures[0].reason, QStringLiteral("no answer at any speed"));

    // Seven speeds on the silent one, then 9600 down to 1200 on the meter.
    QCOMPARE(search.steps.size(), 7 + 4);
    QCOMPARE(search.steps.first().device, silent.devicePath());
    QCOMPARE(search.steps.first().baudRate, 9600);
    QCOMPARE(search.steps[7].device, meterLink);
    QCOMPARE(search.steps.last().baudRate, 1200);
    QCOMPARE(search.steps.last().step, 11);
    QCOMPARE(search.steps.last().steps, 14);

    // The meter heard nothing but the handshake, once per speed tried.
    QFile heard(record);
    QVERIFY(heard.open(QIODevice::ReadOnly));
    QCOMPARE(heard.readAll(), QByteArray("XXXX"));
}

void TestSerialDevicesE2e::saysWhyEachDeviceFailed() {
    QTemporaryDir dir;
    const QString missing = dir.filePath("ttyUSB9");
    SimProcess silent;
    QVERIFY(silent.start({"--fault", "silent"}));
    Search search({entryFor(missing), entryFor(silent.devicePath())});
    QVERIFY(!search.outcome->found);
    QVERIFY(!search.outcome->cancelled);
    QCOMPARE(search.outcome->failures.size(), 2);
    QCOMPARE(search.outcome->failures[0].path, missing);
    QCOMPARE(search.outcome->failures[0].reason, QStringLiteral("not present"));
    QCOMPARE(search.outcome->failures[1].reason, QStringLiteral("no answer at any speed"));
    // A device that will not open takes none of its seven steps.
    QCOMPARE(search.steps.first().device, silent.devicePath());
    QCOMPARE(search.steps.first().step, 8);
}

void TestSerialDevicesE2e::cancelStopsAtOnce() {
    QTemporaryDir dir;
    const QString record = dir.filePath("heard");
    SimProcess silent;
    QVERIFY(silent.start({"--fault", "silent", "--record", record}));
    MeterFinder finder;
    std::optional<MeterFinder::Outcome> outcome;
    connect(&finder, &MeterFinder::progress, &finder, [&] { finder.cancel(); });
    connect(&finder, &MeterFinder::finished,
            [&](const MeterFinder::Outcome &result) { outcome = result; });
    finder.start({entryFor(silent.devicePath())});
    QVERIFY(outcome.has_value());
    QVERIFY(outcome->cancelled && !outcome->found);
    QVERIFY(!finder.isRunning());
    QTest::qWait(300);
    QFile heard(record);
    QVERIFY(heard.open(QIODevice::ReadOnly));
    QCOMPARE(heard.readAll(), QByteArray());
}

// The simulator killed while the port is open and idle: one report, the port
// closed and the CPU left alone. How soon it comes is the bench's link_lost_s.
void TestSerialDevicesE2e::portReportsALostDeviceOnce() {
    SimProcess sim;
    QVERIFY(sim.start());
    QtSerialPort port([&](int) { return sim.devicePath(); });
    port.setRtsEnable(true);
    QVERIFY(port.open());
    QStringList lost;
    port.setLostHandler([&](const QString &reason) { lost.append(reason); });
    sim.stop();
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    QVERIFY(!port.isOpen());
    QCOMPARE(lost[0], QStringLiteral("the serial device hung up"));
    const double cpuBefore = cpuSeconds();
    QTest::qWait(500);
    QVERIFY2(cpuSeconds() - cpuBefore < 0.1, "CPU busy after the device went away");
    QCOMPARE(lost.size(), 1);
}

// The meter's link goes with the simulator and comes back with a new one.
void TestSerialDevicesE2e::deviceComingBackIsNoticed() {
    QTemporaryDir dir;
    const QString link = dir.filePath("qx740");
    auto first = std::make_unique<SimProcess>();
    QVERIFY(first->start({"--link", link}));
    DeviceReturnWatch watch;
    QSignalSpy returned(&watch, &DeviceReturnWatch::returned);
    watch.watch(link);
    QTest::qWait(1500);
    QCOMPARE(returned.size(), 0); // present all along is not "back"

    first.reset();
    QVERIFY(!QFileInfo::exists(link));
    QTest::qWait(1200);
    QCOMPARE(returned.size(), 0);
    SimProcess second;
    QVERIFY(second.start({"--link", link}));
    QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, 10000);
    QCOMPARE(returned[0][0].toString(), link);
}

QTEST_MAIN(TestSerialDevicesE2e)
#include "tst_serial_devices_e2e.moc"
