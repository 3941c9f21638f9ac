// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A serial device as the system reports it.
struct FoundPort {
    QString device;            // "/dev/ttyUSB0"
    QString description;       // the product: "FT232R USB UART", or empty
    QString manufacturer = {}; // "FTDI", or empty
    QString serialNumber = {}; // "A50285BI", or empty
};

// Where the serial devices come from; tests give their own.
struct PortSource {
    std::function<QList<FoundPort>()> systemPorts;
    QString byIdFolder;        // links named after each adapter (maker, product, serial number)
    QString byPathFolder = {}; // links named after the socket each adapter is plugged in
};

// One device the user may choose for a Com slot.
struct PortListEntry {
    QString path;            // what a Com slot stores: the stable name when there is one
    QString device;          // the device node behind it
    QString caption;         // "FTDI FT232R USB UART, serial A50285BI (ttyUSB0)"
    QString name = {};       // "FT232R USB UART", or the name of a link of the user's own; or empty
    QString stableName = {}; // the file name of `path` when it is a stable link, else empty
};

// The system's serial devices (QSerialPortInfo), /dev/serial/by-id and /dev/serial/by-path.
PortSource systemPortSource();

// The devices of `source`, each under its stable name when one exists, then
// those of `configuredPaths` (what the Com slots were pointed at) that exist
// now and are not listed already: the system lists no pseudo-terminals.
QList<PortListEntry> listPorts(const PortSource &source, const QStringList &configuredPaths);

// A USB serial adapter or a USB modem-class device (ttyUSB*, ttyACM*), as a
// meter's cable is; not a port built into the machine (ttyS*).
bool isPlugInAdapter(const PortListEntry &entry);

// The one plug-in adapter among `entries`; nothing when there is none or more than one.
std::optional<PortListEntry> soleAdapter(const QList<PortListEntry> &entries);

// "ttyUSB0" for "/dev/ttyUSB0", "pts/3" for "/dev/pts/3".
QString shortDeviceName(const QString &device);
