// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"
#include "app_translations.h"
#include "command_line.h"
#include "dialog_prompts.h"
#include "event_loop_pacer.h"
#include "exit_at_once.h"
#include "ini_settings_store.h"
#include "man_form.h"
#include "port_devices.h"
#include "qt_serial_port.h"
#include "qt_text_printer.h"
#include "unasked_exits.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
QStringList argumentsOf(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
} // namespace

int main(int argc, char *argv[]) {
    // The command line is the program's own: Qt is given none of it to interpret.
    int qtArgc = 1;
    AppTranslations translations;
    CommandLine commandLine;
    {
        // No display yet: --help and --version answer without one, translated.
        QCoreApplication core(qtArgc, argv);
        translations.load();
        translations.install();
        commandLine = parseCommandLine(argumentsOf(argc, argv));
    }
    if (commandLine.outcome != CommandLine::Outcome::Run) {
        const bool printed = commandLine.outcome == CommandLine::Outcome::Print;
        std::fputs(commandLine.text.toLocal8Bit().constData(), printed ? stdout : stderr);
        return printed ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // A wire trace into a pipe whose reader went away ends the trace, not the program.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(qtArgc, argv);
    translations.install();
    QApplication::setApplicationName(QStringLiteral("QXLink"));
    QApplication::setDesktopFileName(QStringLiteral("org.qxlink.QXLink"));
    QApplication::setWindowIcon(applicationIcon());

    IniSettingsStore store(IniSettingsStore::defaultFolder());
    QtSerialPort port([&store, device = commandLine.portDevice](int number) {
        return portDevice(store, number, device);
    });
    EventLoopPacer pacer([&port] { return port.handle(); });
    DialogPrompts prompts;
    QtTextPrinter printer;

    ManFormServices services{port, pacer, store, prompts, printer, exitAtOnce};
    services.runDevice = commandLine.portDevice;
    services.traceFile = commandLine.traceFile;
    Man_Form window(services);
    prompts.setParent(&window);
    const UnaskedExits unaskedExits(window);
    window.show();
    return app.exec();
}
