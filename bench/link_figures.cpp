// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the meter over four silent pseudo-terminals, and the time from the
// simulator's death to the main window's link-down state.
#include "link_figures.h"

#include "event_loop_pacer.h"
#include "load_probe.h"
#include "man_form.h"
#include "memory_settings_store.h"
#include "meter_finder.h"
#include "port_devices.h"
#include "qt_serial_port.h"
#include "qt_text_printer.h"
#include "scripted_prompts.h"
#include "sim_process.h"

#include <QPushButton>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <array>

namespace {
struct FindFigures {
    double seconds = -1;
    double uiLagMs = -1;
};

// Every device at every speed, none answering: the longest search there is.
FindFigures findMeterOverSilentDevices() {
    std::array<SimProcess, 4> sims;
    QList<PortListEntry> devices;
    for (SimProcess &sim : sims) {
        if (!sim.start({"--fault", "silent"}))
            return {};
        devices.append({sim.devicePath(), sim.devicePath(), sim.devicePath()});
    }
    MeterFinder finder;
    QEventLoop loop;
    bool found = true;
    QObject::connect(&finder, &MeterFinder::finished, [&](const MeterFinder::Outcome &outcome) {
        found = outcome.found || outcome.failures.size() != devices.size();
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    LoadProbe probe(1);
    finder.start(devices);
    loop.exec();
    probe.stop();
    if (found)
        return {};
    return {clock.nsecsElapsed() / 1e9, probe.longestLateMs()};
}
// From the simulator's death, while linked and idle, to the main window's
// Connect button being enabled again.
double linkLostSeconds() {
    auto sim = std::make_unique<SimProcess>();
    if (!sim->start())
        return -1;
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    QtTextPrinter printer;
    QtSerialPort port([&](int number) { return portDevice(store, number); });
    EventLoopPacer pacer([&] { return port.handle(); });
    setPortDevice(store, 2, sim->devicePath());
    Man_Form form({port, pacer, store, prompts, printer, [] {}});
    form.Connect_Communication();
    if (!form.Connected())
        return -1;
    const QPushButton *connectButton = form.findChild<QPushButton *>("btn_Connect");
    QElapsedTimer clock;
    clock.start();
    sim.reset();
    QTimer wakeUp; // looks at the button at least once a millisecond
    wakeUp.start(1);
    while (!connectButton->isEnabled() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return connectButton->isEnabled() ? clock.nsecsElapsed() / 1e9 : -1;
}
} // namespace

QJsonObject linkFigures() {
    const FindFigures find = findMeterOverSilentDevices();
    QJsonObject figures;
    figures["find_meter_s"] = find.seconds;
    figures["find_meter_ui_lag_ms"] = find.uiLagMs;
    figures["link_lost_s"] = linkLostSeconds();
    return figures;
}
