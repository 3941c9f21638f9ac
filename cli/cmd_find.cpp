// SPDX-License-Identifier: GPL-3.0-or-later
// find: which device and speed the meter answers on, by the window's Find rules.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "line_choice.h"
#include "meter_finder.h"
#include "port_devices.h"

#include <QEventLoop>

namespace {
// The devices named on the command line, else the one --port or --com names,
// else the USB and ACM adapters present: never a port built into the machine,
// where something else may be listening.
QList<PortListEntry> devicesToTry(CliRun &run, const QStringList &given) {
    QStringList paths = given;
    // Paths given as arguments win over --port and --com. The device is asked for only when one of
    // those is set, as run.device() would otherwise give the one from the settings store.
    if (paths.isEmpty() && (!run.options().portDevice.isEmpty() || run.options().comSlot > 0))
        paths.append(run.device());
    QList<PortListEntry> devices;
    // Named devices skip the adapter test below, so a built-in port is tried when the user names
    // it.
    for (const QString &path : std::as_const(paths))
        devices.append({path, path, path});
    if (!paths.isEmpty())
        return devices;
    for (const PortListEntry &entry :
         listPorts(systemPortSource(), configuredPortDevices(run.store())))
        if (isPlugInAdapter(entry))
            devices.append(entry);
    // May be empty when no adapter is present; the finder is started with the empty list all the
    // same.
    return devices;
}

// Runs the signal-driven finder to its end inside a local event loop, so the command can return an
// exit status like any other.
int find(CliRun &run, const ParsedOptions &options) {
    const QList<PortListEntry> devices = devicesToTry(run, options.positional);
    MeterFinder finder;
    MeterFinder::Outcome outcome;
    QEventLoop loop;
    QObject::connect(&finder, &MeterFinder::progress,
                     [&run](const PortListEntry &device, int rate, int step, int steps) {
                         run.out().status(QStringLiteral("Trying %1 at %2 baud, step %3 of %4")
                                              .arg(device.path)
                                              .arg(rate)
                                              .arg(step)
                                              .arg(steps));
                     });
    // Connected before start(), so that an end reached within start() still fills the outcome.
    // With the loop as context, the slot is dropped when the loop is destroyed, which happens
    // before the outcome and the finder go.
    QObject::connect(&finder, &MeterFinder::finished, &loop,
                     [&](const MeterFinder::Outcome &ended) {
                         outcome = ended;
                         loop.quit();
                     });
    finder.start(devices);
    // When the finder has already ended, quit() was called on a loop that was not running and had
    // no effect; exec() would then wait for a signal that does not come again.
    if (finder.isRunning())
        loop.exec();
    if (!outcome.found)
        return run.fail(ExitNoAnswer, meterNotFoundText(outcome));
    // The outcome holds an index into the speeds, not the speed itself.
    const int rate = LineChoice::baudRate(outcome.baudIndex);
    run.out().text(QStringLiteral("%1 %2").arg(outcome.path).arg(rate));
    run.out().document().insert(QStringLiteral("device"), outcome.path);
    run.out().document().insert(QStringLiteral("baud"), rate);
    return ExitDone;
}

const CliCommandRegistration findDevicesCommand{{
    .words = {QStringLiteral("find")},
    .synopsis = QStringLiteral("[DEVICE...]"),
    .summary = QStringLiteral("Find the device and speed the meter answers on."),
    .description = QStringLiteral(
        "Sends the handshake \"X\" at every speed, fastest first, to each device given,\n"
        "or to the one --port or --com names, or else to every USB or ACM serial adapter\n"
        "present (never to a port built into the machine). Prints \"DEVICE BAUD\".\n"
        "The settings store is not changed."),
    .maxArguments = 1000,
    .needsMeter = false,
    .run = find,
}};
} // namespace
