// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QString;
class SettingsStore;

// The device that the Comm menu's port 1 to 4 opens: the store's
// "Communications" values "Com1" to "Com4", else /dev/ttyS0 to /dev/ttyS3.
QString portDevice(const SettingsStore &store, int portNumber);

// The same, unless `runDevice` (qxlink --port) names a device: then every port
// opens that one, for this run only, and the store is not read or changed.
QString portDevice(const SettingsStore &store, int portNumber, const QString &runDevice);

// The devices the store points Com1 to Com4 at, leaving out the defaults.
QStringList configuredPortDevices(const SettingsStore &store);

// Points port 1 to 4 at `device`, writing that one value only. False when the
// store could not keep it; its errorString() says why.
bool setPortDevice(SettingsStore &store, int portNumber, const QString &device);
