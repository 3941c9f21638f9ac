// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "event_loop_pacer.h"
#include "man_form.h"
#include "memory_settings_store.h"
#include "port_devices.h"
#include "qt_serial_port.h"
#include "qt_text_printer.h"
#include "scripted_prompts.h"
#include "sim_process.h"

#include <QTemporaryDir>
#include <memory>

// The program's real serial path (QSerialPort, pacing, main window) linked to
// qx740-sim on a pseudo-terminal that the default port "Com2" names.
struct RealLine {
    SimProcess sim;
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    QtTextPrinter printer;
    QString runDevice; // qxlink --port, for the tests that give it
    QtSerialPort port{[this](int number) { return portDevice(store, number, runDevice); }};
    EventLoopPacer pacer{[this] { return port.handle(); }};
    // The machine's own serial ports stay out of the Port menu and Find 740QX:
    // no test talks to real hardware.
    PortSource portSource{[] { return QList<FoundPort>{}; }, {}};
    QTemporaryDir recordsFolder; // the records file, never the user's own
    std::unique_ptr<Man_Form> form;

    // Starts the simulator with `options` and opens the main window on it.
    bool start(const QStringList &options = {}) {
        if (!sim.start(options))
            return false;
        openWindowOn(sim.devicePath());
        return true;
    }
    // Opens the main window with "Com2" naming `device`, whatever that is.
    void openWindowOn(const QString &device) {
        setPortDevice(store, 2, device);
        openWindow();
    }
    void openWindow() {
        form = std::make_unique<Man_Form>(ManFormServices{port, pacer, store, prompts, printer,
                                                          [] {}, portSource, recordsFolder.path(),
                                                          runDevice});
    }
};
