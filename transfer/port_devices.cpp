// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_devices.h"

#include "line_choice.h"
#include "settings_store.h"

namespace {
// Maps port numbers to device paths kept in the settings store. Reads and writes build their key
// through valueName, so a device set for port 2 is found again under "Com2".
const QString Communications = QStringLiteral("Communications");

QString valueName(int portNumber) {
    return QStringLiteral("Com%1").arg(portNumber);
}
} // namespace

QString portDevice(const SettingsStore &store, int portNumber) {
    // Ports count from 1 and these devices from 0: port 1 falls back to /dev/ttyS0, port 4 to
    // /dev/ttyS3.
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
    return store.read(AppName, Communications, valueName(portNumber), fallback);
}

QStringList configuredPortDevices(const SettingsStore &store) {
    QStringList devices;
    for (int index = 0; index < LineChoice::PortItems; ++index) {
        // Reads with an empty fallback instead of the /dev/ttyS one, so a port without a stored
        // device can be told apart and skipped.
        const QString device =
            store.read(AppName, Communications, valueName(LineChoice::portNumber(index)), {});
        if (!device.isEmpty())
            devices.append(device);
    }
    return devices;
}

bool setPortDevice(SettingsStore &store, int portNumber, const QString &device) {
    return store.write(AppName, Communications, valueName(portNumber), device);
}

QString portDevice(const SettingsStore &store, int portNumber, const QString &runDevice) {
    return runDevice.isEmpty() ? portDevice(store, portNumber) : runDevice;
}
