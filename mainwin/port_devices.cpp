/*
 * Finds the device path a Com number opens: one given for this run wins, then the stored setting,
 * then a built-in port.
 */
#include "port_devices.h"

#include "settings_store.h"

QString portDevice(const SettingsStore &store, int portNumber) {
    const QString name = QStringLiteral("Com%1").arg(portNumber);
    // Com numbers count from 1 and ttyS devices from 0, so Com1 falls back to /dev/ttyS0.
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
    return store.read(AppName, QStringLiteral("Communications"), name, fallback);
}

QString portDevice(const SettingsStore &store, int portNumber, const QString &runDevice) {
    return runDevice.isEmpty() ? portDevice(store, portNumber) : runDevice;
}
