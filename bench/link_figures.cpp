// Finding the meter over four silent pseudo-terminals, and the time from the
// simulator's death to the link-down state.
#include "link_figures.h"

#include "meter_finder.h"
#include "qt_serial_port.h"
#include "sim_process.h"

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
    // A 1 ms timer is late by as long as anything holds the event loop.
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    QElapsedTimer clock;
    clock.start();
    ticker.start(1);
    sinceTick.start();
    finder.start(devices);
    loop.exec();
    if (found)
        return {};
    return {clock.nsecsElapsed() / 1e9, longest / 1e6 - 1.0};
}
} // namespace

QJsonObject linkFigures() {
    const FindFigures find = findMeterOverSilentDevices();
    QJsonObject figures;
    figures["find_meter_s"] = find.seconds;
    figures["find_meter_ui_lag_ms"] = find.uiLagMs;
    return figures;
}
