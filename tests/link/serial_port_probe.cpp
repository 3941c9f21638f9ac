// SPDX-License-Identifier: GPL-3.0-or-later
// A second program on the serial line, for the tests of what the user is told
// when a device will not open:
//   serial_port_probe hold PATH      opens PATH as QXLink would, says "held", waits
//   serial_port_probe open PATH      tries to open PATH as QXLink would and prints
//                                    the advice the user would read
//   serial_port_probe find PATH...   looks for the meter on each PATH as "Find
//                                    740QX" does and prints what the user would
//                                    read when it is not found
#include "meter_finder.h"
#include "open_error.h"
#include "qt_serial_port.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
int find(QCoreApplication &app, const QStringList &paths) {
    QList<PortListEntry> devices;
    for (const QString &path : paths)
        devices.append({path, path, path});
    MeterFinder finder;
    QObject::connect(&finder, &MeterFinder::finished, &app,
                     [&app](const MeterFinder::Outcome &outcome) {
                         std::puts(qPrintable(meterNotFoundText(outcome)));
                         app.exit(outcome.found ? 1 : 0);
                     });
    finder.start(devices);
    return finder.isRunning() ? app.exec() : 0;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("find"))
        return find(app, args.mid(2));
    if (args.size() != 3)
        return 2;
    const QString path = args[2];
    QtSerialPort port([path](int) { return path; });
    if (port.open()) {
        if (args[1] != QLatin1String("hold"))
            return 1;
        std::puts("held");
        std::fflush(stdout);
        return app.exec();
    }
    const SerialPortService::OpenError error = port.openError();
    const OpenTrouble trouble = diagnoseOpenFailure(path, error.number, error.description);
    std::puts(qPrintable(openTroubleAdvice(trouble, {})));
    return 0;
}
