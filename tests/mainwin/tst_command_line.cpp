// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "memory_settings_store.h"
#include "port_devices.h"

#include <QTest>

// qxlink's command line, and the --port device standing in for the stored ones.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void traceFile_data();
    void traceFile();
    void runDeviceStandsInForEveryPort();
};

// Each list starts with the program's name, as argv does. textHas is a fragment to be found in the
// text, not the whole of it, so the help can grow without touching these rows.
void TestCommandLine::outcomes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Outcome>("outcome");
    QTest::addColumn<QString>("textHas");
    QTest::addColumn<QString>("portDevice");

    using O = CommandLine::Outcome;
    QTest::newRow("nothing") << QStringList{"qxlink"} << O::Run << ""
                             << "";
    QTest::newRow("port") << QStringList{"qxlink", "--port", "/dev/ttyUSB0"} << O::Run << ""
                          << "/dev/ttyUSB0";
    QTest::newRow("port=") << QStringList{"qxlink", "--port=/dev/pts/3"} << O::Run << ""
                           << "/dev/pts/3";
    QTest::newRow("help") << QStringList{"qxlink", "--help"} << O::Print
                          << "Usage: qxlink [options]\n"
                          << "";
    QTest::newRow("-h lists --port") << QStringList{"qxlink", "-h"} << O::Print << "--port <DEVICE>"
                                     << "";
    // The port is given but expected to be empty: when the outcome is to print, the device is not
    // passed on.
    QTest::newRow("version") << QStringList{"qxlink", "--version", "--port", "x"} << O::Print
                             << "GNU GPL, version 3 or later"
                             << "";
    QTest::newRow("port without device")
        << QStringList{"qxlink", "--port"} << O::Fail << "Missing value after '--port'"
        << "";
    // An empty device is told apart from a missing one: the row above expects a different message.
    QTest::newRow("port with empty device")
        << QStringList{"qxlink", "--port", ""} << O::Fail << "--port needs a device"
        << "";
    QTest::newRow("unknown option")
        << QStringList{"qxlink", "--bogus"} << O::Fail << "Unknown option 'bogus'"
        << "";
    // QApplication would take -platform out of its own argument list, but parseCommandLine gets
    // the list as given here, so it is an unknown option. The message names the whole word, so a
    // single dash introduces a long name, not a cluster of letters.
    QTest::newRow("a Qt option is not ours")
        << QStringList{"qxlink", "-platform", "xcb"} << O::Fail << "Unknown option 'platform'"
        << "";
    QTest::newRow("argument") << QStringList{"qxlink", "settings.740"} << O::Fail
                              << "unexpected argument 'settings.740'"
                              << "";
    // The whole line is checked before help is honoured. The text then points to --help instead of
    // printing it.
    QTest::newRow("a mistake wins over help")
        << QStringList{"qxlink", "--help", "--bogus"} << O::Fail << "Try 'qxlink --help'"
        << "";
}

void TestCommandLine::outcomes() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Outcome, outcome);
    QFETCH(QString, textHas);
    QFETCH(QString, portDevice);

    // The outcome, text and device come back as a value. Nothing is printed and the process does
    // not end, so failures can be tested like any other row.
    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.outcome, outcome);
    QVERIFY2(commandLine.text.contains(textHas), qPrintable(commandLine.text));
    // Text meant for the terminal ends its last line; a normal run is exempt, having nothing to
    // print.
    QVERIFY(commandLine.text.endsWith(u'\n') || outcome == CommandLine::Outcome::Run);
    // Compared for failures too, where no device may be reported.
    QCOMPARE(commandLine.portDevice, portDevice);
}

// The same shape as the outcomes rows, with the trace file in place of the port device.
void TestCommandLine::traceFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Outcome>("outcome");
    QTest::addColumn<QString>("textHas");
    QTest::addColumn<QString>("traceFile");

    using O = CommandLine::Outcome;
    // The two options are given together to show that --trace takes just the next argument and
    // leaves --port to be parsed.
    QTest::newRow("trace") << QStringList{"qxlink", "--trace", "t.txt", "--port", "/dev/pts/2"}
                           << O::Run << ""
                           << "t.txt";
    QTest::newRow("none") << QStringList{"qxlink", "--port", "/dev/pts/2"} << O::Run << ""
                          << "";
    QTest::newRow("-h lists --trace") << QStringList{"qxlink", "-h"} << O::Print << "--trace <FILE>"
                                      << "";
    QTest::newRow("trace without file")
        << QStringList{"qxlink", "--trace"} << O::Fail << "Missing value after '--trace'"
        << "";
    QTest::newRow("trace with empty file")
        << QStringList{"qxlink", "--trace", ""} << O::Fail << "--trace needs a file"
        << "";
}

void TestCommandLine::traceFile() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Outcome, outcome);
    QFETCH(QString, textHas);
    QFETCH(QString, traceFile);

    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.outcome, outcome);
    QVERIFY2(commandLine.text.contains(textHas), qPrintable(commandLine.text));
    QCOMPARE(commandLine.traceFile, traceFile);
}

// The device of the run beats both a stored one (Com1) and the built-in ones (Com2 to Com4).
void TestCommandLine::runDeviceStandsInForEveryPort() {
    MemorySettingsStore store;
    store.write(AppName, "Communications", "Com1", "/dev/ttyUSB0");
    for (int port = 1; port <= 4; ++port)
        QCOMPARE(portDevice(store, port, "/dev/pts/7"), QStringLiteral("/dev/pts/7"));
    // A null device means none was given, so the stored one for Com1 counts again.
    QCOMPARE(portDevice(store, 1, QString()), QStringLiteral("/dev/ttyUSB0"));
    // Com2 has nothing stored and falls back to the built-in device, numbered one lower than the
    // port: 2 gives ttyS1.
    QCOMPARE(portDevice(store, 2, QString()), QStringLiteral("/dev/ttyS1"));
}

// No window is opened, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
