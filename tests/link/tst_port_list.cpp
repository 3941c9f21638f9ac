// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_lock.h"
#include "meter_finder.h"
#include "open_error.h"
#include "port_list.h"
#include "pseudo_terminal.h"
#include "qt_serial_port.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

// The serial devices offered for the Com slots, and what the user is told
// when one will not open.
class TestPortList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void entries_data();
    void entries();
    void realSourceListsThePseudoTerminalsTheSlotsNameOnly();
    void missingDeviceNamesTheDevicesFoundNow();
    void busyDeviceNamesTheProgramHoldingIt_data();
    void busyDeviceNamesTheProgramHoldingIt();
    void deniedDeviceNamesTheGroupAndTheCommand();
    void findRefusedOnEveryDeviceEndsWithTheGroupAdvice();
    void findNotFoundEndsWithWhatToDo_data();
    void findNotFoundEndsWithWhatToDo();

private:
    // Fake device nodes and a by-id folder of links to them.
    QString device(const QString &name) const {
        // Only builds the path and creates nothing, so a test may also ask for a node that does
        // not exist, as with "gone" or "ttyUSB7".
        return m_dir->filePath(QStringLiteral("dev/") + name);
    }
    QString byId(const QString &name) const {
        return m_dir->filePath(QStringLiteral("by-id/") + name);
    }
    // Replaced by init() for every test and data row; dropping the old object deletes its folder
    // with everything a test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and before each data row. entries() relies on that:
// it makes the link "meter" on every row, and QFile::link() fails when the name is already taken.
void TestPortList::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("dev"));
    QDir(m_dir->path()).mkpath(QStringLiteral("by-id"));
    // Empty ordinary files are enough here, since these names are only listed and resolved. They
    // must exist, though, because canonicalFilePath() returns an empty string for a missing file.
    for (const char *name : {"ttyUSB0", "ttyUSB1", "ttyACM0", "pts9"}) {
        QFile node(device(QLatin1String(name)));
        QVERIFY(node.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(device("ttyUSB0"), byId("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0")));
    QVERIFY(QFile::link(device("ttyACM0"), byId("usb-Arduino_Uno_7563-if00")));
    // A dangling link: "gone" is never created, so this name resolves to no device and no row of
    // entries_data() expects it in the list.
    QVERIFY(QFile::link(device("gone"), byId("usb-Prolific_unplugged-if00-port0")));
}

// Each row: what the system reports, what the slots name; the entries offered.
void TestPortList::entries_data() {
    // The first two columns run in parallel: entries() reads descriptions[i] for each
    // systemDevices[i], so a row needs as many descriptions as devices, with "" where there is
    // none.
    QTest::addColumn<QStringList>("systemDevices");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QStringList>("configured");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("captions");

    // The path offered is the by-id link, while the caption joins the system's description and the
    // short node name.
    QTest::newRow("USB adapter with a stable name")
        << QStringList{"ttyUSB0"} << QStringList{"FTDI USB Serial"} << QStringList{}
        << QStringList{"by-id:usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}
        << QStringList{"FTDI USB Serial (ttyUSB0)"};
    // init() makes no by-id link to ttyUSB1, so the node's own path is offered; with an empty
    // description the caption is the bare name, without parentheses.
    QTest::newRow("no stable name, no description")
        << QStringList{"ttyUSB1"} << QStringList{""} << QStringList{} << QStringList{"dev:ttyUSB1"}
        << QStringList{"ttyUSB1"};
    // The stable name is chosen for each device separately: ttyACM0 has a link and ttyUSB1 has
    // none, so one list mixes both kinds of path.
    QTest::newRow("two adapters in the system's order")
        << QStringList{"ttyACM0", "ttyUSB1"} << QStringList{"Arduino Uno", "CP2102 USB to UART"}
        << QStringList{} << QStringList{"by-id:usb-Arduino_Uno_7563-if00", "dev:ttyUSB1"}
        << QStringList{"Arduino Uno (ttyACM0)", "CP2102 USB to UART (ttyUSB1)"};
    // "link:meter" leads to pts9, which the system did not report, so it is added after the
    // system's devices with the link's own name as its description. "dev:missing" leads nowhere
    // and is left out.
    QTest::newRow("a slot's own link to a device the system lacks")
        << QStringList{"ttyUSB1"} << QStringList{""} << QStringList{"link:meter", "dev:missing"}
        << QStringList{"dev:ttyUSB1", "link:meter"} << QStringList{"ttyUSB1", "meter (pts9)"};
    // Both configured names resolve to ttyUSB0, which the system has already reported. Entries are
    // told apart by the device behind the path, so one entry remains, and it keeps the by-id path
    // although a slot uses the plain node.
    QTest::newRow("a slot naming a listed device adds nothing")
        << QStringList{"ttyUSB0"} << QStringList{"FTDI USB Serial"}
        << QStringList{"dev:ttyUSB0", "by-id:usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}
        << QStringList{"by-id:usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}
        << QStringList{"FTDI USB Serial (ttyUSB0)"};
    QTest::newRow("the same device reported twice")
        << QStringList{"ttyUSB1", "ttyUSB1"} << QStringList{"", ""} << QStringList{}
        << QStringList{"dev:ttyUSB1"} << QStringList{"ttyUSB1"};
}

void TestPortList::entries() {
    QFETCH(QStringList, systemDevices);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, configured);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, captions);
    // The link is there on every row, so the rows that do not name it also show that a link is not
    // listed merely because it exists.
    QVERIFY(QFile::link(device("pts9"), m_dir->filePath("meter")));
    // "by-id:x", "dev:x" and "link:x" stand for paths in the fixture.
    auto path = [this](const QString &code) {
        // Takes everything after the first colon, so "by-id:usb-Arduino_Uno_7563-if00" gives
        // "usb-Arduino_Uno_7563-if00".
        const QString name = code.section(u':', 1);
        if (code.startsWith(u"by-id:"))
            return byId(name);
        // A code with neither prefix falls through to the top of the fixture folder: "link:meter"
        // becomes the "meter" link made above.
        return code.startsWith(u"dev:") ? device(name) : m_dir->filePath(name);
    };
    QList<FoundPort> found;
    for (int i = 0; i < systemDevices.size(); ++i)
        found.append({device(systemDevices[i]), descriptions[i]});
    QStringList configuredPaths;
    for (const QString &code : configured)
        configuredPaths.append(path(code));

    // The source is passed in as a function and a folder, so the result depends on the fixture and
    // not on the adapters plugged into this machine.
    const QList<PortListEntry> list =
        listPorts({[&] { return found; }, m_dir->filePath("by-id")}, configuredPaths);
    QStringList gotPaths, gotCaptions;
    for (const PortListEntry &entry : list) {
        gotPaths.append(entry.path);
        gotCaptions.append(entry.caption);
        // The device behind a stable name is the node itself.
        QCOMPARE(entry.device, QFileInfo(entry.path).canonicalFilePath());
    }
    QStringList expectedPaths;
    for (const QString &code : paths)
        expectedPaths.append(path(code));
    // Comparing whole lists checks the number and order of the entries as well as their contents.
    QCOMPARE(gotPaths, expectedPaths);
    QCOMPARE(gotCaptions, captions);
}

// The system does not list pseudo-terminals, so one appears only when a slot
// names it; other terminals of the machine (shells) stay out of the list.
void TestPortList::realSourceListsThePseudoTerminalsTheSlotsNameOnly() {
    PseudoTerminal named, other;
    QVERIFY(named.isValid() && other.isValid());
    // A precondition of the test: if the system reported the pseudo-terminal itself, finding it
    // below would not prove that the slot's link brought it in.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        QVERIFY(info.systemLocation() != named.device());

    const QString link = m_dir->filePath("qx740");
    QVERIFY(QFile::link(named.device(), link));
    // Only the link to the first terminal is passed. The second is just as open but unnamed, which
    // is what has to keep it out.
    const QList<PortListEntry> list = listPorts(systemPortSource(), {link});
    // Looks entries up by device because the real source may also return ports of this machine, so
    // neither the length of the list nor a position in it is known.
    const auto entryOf = [&](const QString &device) {
        return std::find_if(list.begin(), list.end(),
                            [&](const PortListEntry &entry) { return entry.device == device; });
    };
    // Must come before the two comparisons below: QVERIFY leaves the test on failure, so they
    // never dereference list.end().
    QVERIFY(entryOf(named.device()) != list.end());
    QCOMPARE(entryOf(named.device())->path, link);
    QCOMPARE(entryOf(named.device())->caption,
             QStringLiteral("qx740 (%1)").arg(shortDeviceName(named.device())));
    QVERIFY(entryOf(other.device()) == list.end());
}

void TestPortList::missingDeviceNamesTheDevicesFoundNow() {
    const QString missing = device("ttyUSB7");
    // The port asks this function for its path; it gives the same one whatever number it is
    // passed.
    QtSerialPort port([&](int) { return missing; });
    QVERIFY(!port.open());
    // The diagnosis works from the error number and text the port keeps after the failed open(),
    // so it has to follow that call.
    const OpenTrouble trouble =
        diagnoseOpenFailure(missing, port.openError().number, port.openError().description);
    QCOMPARE(trouble.kind, OpenTrouble::Kind::NoDevice);

    // The advice is built from the list it is given, not from the disk: each device is shown as
    // its caption, a colon and its path. The link "usb-FTDI" therefore need not exist.
    const QList<PortListEntry> foundNow{
        {byId("usb-FTDI"), device("ttyUSB0"), QStringLiteral("FTDI USB Serial (ttyUSB0)")}};
    QCOMPARE(openTroubleAdvice(trouble, foundNow),
             missing +
                 QStringLiteral(" does not exist: the adapter is not plugged in, or the system has "
                                "given it another name.\n\nSerial devices found now:\n"
                                "    FTDI USB Serial (ttyUSB0): ") +
                 byId("usb-FTDI") +
                 QStringLiteral("\n\nPlug the adapter in, or choose one of these under Comm, "
                                "Setup, Port."));
    // With nothing to choose from, the advice drops the list and the hint about the Port menu and
    // asks only for the adapter.
    QVERIFY(openTroubleAdvice(trouble, {})
                .endsWith(QStringLiteral("No serial devices are found now. Plug the adapter in "
                                         "and connect again.")));
    QCOMPARE(openTroubleSummary(trouble), QStringLiteral("not present"));
}

namespace {
QString probe() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/serial_port_probe");
}
} // namespace

// Another program holds the device as QXLink would, under the device's own
// name or under a link to it (as /dev/serial/by-id names an adapter): the
// device is held, not the name, for root too.
void TestPortList::busyDeviceNamesTheProgramHoldingIt_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("held by its name") << false;
    QTest::newRow("held through a link") << true;
}
void TestPortList::busyDeviceNamesTheProgramHoldingIt() {
    QFETCH(bool, throughLink);
    // The holder opens the terminal by its name or through the link, while the port under test
    // always uses the name. In the second row the two therefore share the device but not the path.
    PseudoTerminal terminal;
    QVERIFY(terminal.isValid());
    const QString link = byId(QStringLiteral("usb-740QX-if00-port0"));
    QVERIFY(QFile::link(terminal.device(), link));
    QProcess holder;
    holder.start(probe(), {QStringLiteral("hold"), throughLink ? link : terminal.device()});
    // Waits until the holder reports that it has the device. Without this the port below could
    // open first and the test would fail by chance.
    QVERIFY(holder.waitForReadyRead(5000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    // Read while the holder runs, because processId() returns 0 once the process has ended.
    const qint64 holderPid = holder.processId();

    QtSerialPort port([&](int) { return terminal.device(); });
    QVERIFY(!port.open());
    // Done before the holder is killed, since the diagnosis has to name a process that still has
    // the device.
    const OpenTrouble trouble = diagnoseOpenFailure(terminal.device(), port.openError().number,
                                                    port.openError().description);
    holder.kill();
    holder.waitForFinished(3000);
    QCOMPARE(trouble.kind, OpenTrouble::Kind::Busy);
    // The kernel keeps the first 15 characters of a program's name.
    const QString who = QStringLiteral("serial_port_pro (process %1)").arg(holderPid);
    // "serial_port_probe" has 17 characters, so its last two are cut and "serial_port_pro" is
    // left.
    QCOMPARE(trouble.holders, QStringList{who});
    QCOMPARE(openTroubleAdvice(trouble, {}),
             terminal.device() + QStringLiteral(" is in use by another program: ") + who +
                 QStringLiteral(".\n\nClose that program, then connect again."));
}

namespace {
// The probe and the one library of ours it loads, copied where every user
// may run them: the build tree may lie in a folder only root can enter.
// Empty when they could not be copied.
QString probeEveryoneReaches() {
    // Static, so the tests that need the copy share one folder, which is removed when the program
    // ends.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/qxlink-probe-XXXXXX"));
    const QString copy = folder.filePath(QStringLiteral("serial_port_probe"));
    // The probe is copied after the library, so finding it here means the library was copied as
    // well.
    if (QFileInfo::exists(copy))
        return copy;
    // dladdr() tells which file holdDevice was loaded from, which gives the library's path without
    // knowing the layout of the build tree.
    Dl_info library{};
    // The conditions run in order and stop at the first failure. The chmod is needed because
    // QTemporaryDir creates a folder that only its owner may enter, and "nobody" has to reach the
    // probe inside.
    if (!folder.isValid() || dladdr(reinterpret_cast<void *>(&holdDevice), &library) == 0 ||
        !QFile::copy(QFile::decodeName(library.dli_fname),
                     folder.filePath(QFileInfo(QFile::decodeName(library.dli_fname)).fileName())) ||
        !QFile::copy(probe(), copy) ||
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755) != 0)
        return {};
    return copy;
}

// Closes `devices` to the probe and says how to start it with `arguments`:
// root may open anything, so as root the probe runs as "nobody", outside the
// devices' group 20 (dialout, the group of serial adapters); without root the
// devices are closed to everyone, in whatever group they have. Empty when no
// user can be refused.
QStringList refusedProbe(const QStringList &devices, const QStringList &arguments) {
    QStringList command = QStringList{probe()} + arguments;
    // Mode 0 refuses even the owner of the device, which is enough for a user other than root.
    mode_t mode = 0;
    if (geteuid() == 0) {
        const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
        const QString reachable = probeEveryoneReaches();
        if (runuser.isEmpty() || reachable.isEmpty())
            return {};
        // Read and write for owner and group, nothing for others. With owner 0 and group 20 set
        // below, "nobody" falls under others and is refused.
        mode = 0660;
        // "--" ends runuser's own options. The library path is set through env, after the change
        // of user, so that the probe finds the library copied beside it.
        command = QStringList{runuser,
                              QStringLiteral("-u"),
                              QStringLiteral("nobody"),
                              QStringLiteral("--"),
                              QStringLiteral("env"),
                              QStringLiteral("LD_LIBRARY_PATH=") + QFileInfo(reachable).path(),
                              reachable} +
                  arguments;
    }
    // Ownership is changed only as root, since other users may not give files away. One failure
    // gives up on the whole command, and the caller then skips its test.
    for (const QString &device : devices) {
        const QByteArray path = QFile::encodeName(device);
        if ((geteuid() == 0 && ::chown(path.constData(), 0, 20) != 0) ||
            ::chmod(path.constData(), mode) != 0)
            return {};
    }
    return command;
}

// Takes the list by value because takeFirst() removes the program from it. start() receives the
// rest by reference and so sees the list without the program, whichever argument is evaluated
// first.
QString probeOutput(QStringList command) {
    QProcess run;
    run.start(command.takeFirst(), command);
    // waitForFinished() is also false when the program did not start or ran past 30 seconds. The
    // text returned matches no expected advice, so the caller's comparison fails and shows the
    // exit code.
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return QStringLiteral("probe failed: %1").arg(run.exitCode());
    return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
}

// The group fills both places marked %2. Passing both values in one arg() call replaces them in a
// single pass, so a percent sign in the device's path is not taken for a marker.
QString groupAdvice(const QString &device, const QString &group) {
    return QStringLiteral("QXLink may not open %1: it belongs to the group \"%2\", and you are "
                          "not a member of that group.\n\nJoin the group with this command, then "
                          "log out and log in again:\n\n    sudo usermod -aG %2 $USER")
        .arg(device, group);
}
} // namespace

void TestPortList::deniedDeviceNamesTheGroupAndTheCommand() {
    PseudoTerminal terminal;
    QVERIFY(terminal.isValid());
    // The open is tried in the probe, a separate process, because the test itself may be running
    // as root and would not be refused.
    const QStringList command =
        refusedProbe({terminal.device()}, {QStringLiteral("open"), terminal.device()});
    if (command.isEmpty())
        QSKIP("no user to be refused (without root), or runuser or a copy of the probe that "
              "\"nobody\" may run is missing");
    // Read only after refusedProbe(), which as root moves the terminal to another group; read
    // earlier, the name could be the wrong one.
    const QString group = QFileInfo(terminal.device()).group();
    QCOMPARE(probeOutput(command), groupAdvice(terminal.device(), group));
}

// "Find 740QX" refused everywhere ends as Connect does: with the group advice.
void TestPortList::findRefusedOnEveryDeviceEndsWithTheGroupAdvice() {
    PseudoTerminal first, second;
    QVERIFY(first.isValid() && second.isValid());
    const QStringList devices{first.device(), second.device()};
    const QStringList command =
        refusedProbe(devices, QStringList{QStringLiteral("find")} + devices);
    if (command.isEmpty())
        QSKIP("no user to be refused (without root), or runuser or a copy of the probe that "
              "\"nobody\" may run is missing");
    const QString group = QFileInfo(first.device()).group();
    // Both devices are listed with their reason, but the advice follows once, for the first,
    // because they share a group.
    QCOMPARE(probeOutput(command),
             QStringLiteral("The 740QX was not found. Devices tried:\n\n    %1: no permission "
                            "(group %3)\n    %2: no permission (group %3)\n\n")
                     .arg(first.device(), second.device(), group) +
                 groupAdvice(first.device(), group));
    // Neither terminal may have received a byte: a device that refuses to open is not sent the
    // handshake.
    QCOMPARE(first.takeReceived() + second.takeReceived(), QByteArray());
}

void TestPortList::findNotFoundEndsWithWhatToDo_data() {
    QTest::addColumn<QList<MeterFinder::Failure>>("failures");
    QTest::addColumn<QString>("ending");
    // Builds a failure as a refused open leaves it, with the trouble attached, from which the
    // advice takes the device and the group.
    const auto refused = [](const QString &device, const QString &group) {
        OpenTrouble trouble;
        trouble.kind = OpenTrouble::Kind::NoPermission;
        trouble.device = device;
        trouble.group = group;
        return MeterFinder::Failure{device, QStringLiteral("no permission"), trouble};
    };
    // This device did open, so it carries no trouble, only a reason.
    const MeterFinder::Failure silent{QStringLiteral("/dev/ttyUSB0"),
                                      QStringLiteral("no answer at any speed"), std::nullopt};
    // The leading newline follows the one that ends the last line of the device list, and together
    // they make the blank line between the two.
    const QString checkMeter = QStringLiteral(
        "\nCheck that the meter is switched on and its cable plugged in, then try again.");
    // Each group's advice once, for the first device it refused.
    QTest::newRow("two groups refused")
        << QList{refused("/dev/ttyUSB0", "dialout"), refused("/dev/ttyUSB1", "dialout"),
                 refused("/dev/ttyACM0", "plugdev")}
        << "\n" + groupAdvice("/dev/ttyUSB0", "dialout") + "\n\n" +
               groupAdvice("/dev/ttyACM0", "plugdev");
    // One device that opened and stayed silent is enough to change the ending: the meter may be on
    // that one, so the user is told to check it and gets no group advice.
    QTest::newRow("one refused, one silent")
        << QList{refused("/dev/ttyS0", "dialout"), silent} << checkMeter;
    QTest::newRow("silent") << QList{silent} << checkMeter;
}

void TestPortList::findNotFoundEndsWithWhatToDo() {
    QFETCH(QList<MeterFinder::Failure>, failures);
    QFETCH(QString, ending);
    // The outcome is filled in by hand, so the wording is tested without opening a device or
    // running a search.
    MeterFinder::Outcome outcome;
    outcome.failures = failures;
    const QString text = meterNotFoundText(outcome);
    QString tried = QStringLiteral("The 740QX was not found. Devices tried:\n\n");
    for (const MeterFinder::Failure &failure : failures)
        tried += QStringLiteral("    %1: %2\n").arg(failure.path, failure.reason);
    QCOMPARE(text, tried + ending);
}

QTEST_MAIN(TestPortList)
#include "tst_port_list.moc"
