#include "dialog_prompts.h"
#include "event_loop_pacer.h"
#include "ini_settings_store.h"
#include "man_form.h"
#include "qt_serial_port.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// The menu's "Com1" to "Com4" name devices in the settings store.
QString deviceForPort(const SettingsStore &store, int portNumber) {
    const QString name = QStringLiteral("Com%1").arg(portNumber);
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
    return store.read(AppName, QStringLiteral("Communications"), name, fallback);
}

[[noreturn]] void exitAtOnce() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QXLink"));

    IniSettingsStore store(IniSettingsStore::defaultFolder());
    QtSerialPort port([&store](int number) { return deviceForPort(store, number); });
    EventLoopPacer pacer([&port] { return port.handle(); });
    DialogPrompts prompts;

    Man_Form window({port, pacer, store, prompts, exitAtOnce});
    prompts.setParent(&window);
    window.show();
    return app.exec();
}
