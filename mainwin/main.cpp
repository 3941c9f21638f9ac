#include "app_icon.h"
#include "dialog_prompts.h"
#include "event_loop_pacer.h"
#include "ini_settings_store.h"
#include "man_form.h"
#include "port_devices.h"
#include "qt_serial_port.h"
#include "qt_text_printer.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void exitAtOnce() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QXLink"));
    QApplication::setWindowIcon(applicationIcon());

    IniSettingsStore store(IniSettingsStore::defaultFolder());
    QtSerialPort port([&store](int number) { return portDevice(store, number); });
    EventLoopPacer pacer([&port] { return port.handle(); });
    DialogPrompts prompts;
    QtTextPrinter printer;

    Man_Form window({port, pacer, store, prompts, printer, exitAtOnce});
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
