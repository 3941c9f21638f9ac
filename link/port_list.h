// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A serial device as the system reports it.
struct FoundPort {
    QString device;      // "/dev/ttyUSB0"
    QString description; // "FTDI USB Serial", or empty
};

// Where the serial devices come from; tests give their own.
struct PortSource {
    std::function<QList<FoundPort>()> systemPorts;
    QString byIdFolder; // links with stable names to the devices
};

// One device the user may choose for a Com slot.
struct PortListEntry {
    QString path;    // what a Com slot stores: the stable name when there is one
    QString device;  // the device node behind it
    QString caption; // "FTDI USB Serial (ttyUSB0)"
};

// The system's serial devices (QSerialPortInfo) and /dev/serial/by-id.
PortSource systemPortSource();

// The devices of `source`, each under its stable name when one exists, then
// those of `configuredPaths` (what the Com slots were pointed at) that exist
// now and are not listed already: the system lists no pseudo-terminals.
QList<PortListEntry> listPorts(const PortSource &source, const QStringList &configuredPaths);

// A USB serial adapter or a USB modem-class device (ttyUSB*, ttyACM*), as a
// meter's cable is; not a port built into the machine (ttyS*).
bool isPlugInAdapter(const PortListEntry &entry);

// "ttyUSB0" for "/dev/ttyUSB0", "pts/3" for "/dev/pts/3".
QString shortDeviceName(const QString &device);
