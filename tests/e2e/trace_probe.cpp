// SPDX-License-Identifier: GPL-3.0-or-later
// qxlink as main() builds it, in a process of its own: it takes the program's
// command line (--trace FILE --port DEVICE), connects, retrieves the settings,
// says the status line on its standard output and quits through Exit, which
// ends the process at once (exitAtOnce).
#include "command_line.h"
#include "event_loop_pacer.h"
#include "exit_at_once.h"
#include "man_form.h"
#include "memory_settings_store.h"
#include "port_devices.h"
#include "qt_serial_port.h"
#include "recording_printer.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const CommandLine commandLine = parseCommandLine(app.arguments());
    if (commandLine.outcome != CommandLine::Outcome::Run)
        return 2;

    MemorySettingsStore store;
    QtSerialPort port([&store, device = commandLine.portDevice](int number) {
        return portDevice(store, number, device);
    });
    EventLoopPacer pacer([&port] { return port.handle(); });
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    QTemporaryDir records;
    ManFormServices services{port, pacer, store, prompts, printer, exitAtOnce};
    services.recordsFolder = records.path();
    services.runDevice = commandLine.portDevice;
    services.traceFile = commandLine.traceFile;
    Man_Form window(services);
    window.show();

    window.findChild<QPushButton *>("btn_Connect")->click();
    window.findChild<QPushButton *>("btn_Retrieve")->click();
    std::fputs(qPrintable(window.statusLine().text() + u'\n'), stdout);
    window.findChild<QPushButton *>("btn_Exit")->click();
    // Exit returned: the process did not end.
    return 3;
}
