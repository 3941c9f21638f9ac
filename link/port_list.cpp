// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

namespace {
QString canonical(const QString &path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

// Device node -> its link in `folder`.
QHash<QString, QString> linksByDevice(const QString &folder) {
    QHash<QString, QString> links;
    if (folder.isEmpty())
        return links;
    for (const QFileInfo &link : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (link.isSymLink() && link.exists())
            links.insert(link.canonicalFilePath(), link.absoluteFilePath());
    }
    return links;
}

// "FTDI FT232R USB UART": the product with its maker, the maker once.
QString identity(const FoundPort &port) {
    if (port.manufacturer.isEmpty() ||
        port.description.contains(port.manufacturer, Qt::CaseInsensitive))
        return port.description;
    if (port.description.isEmpty())
        return port.manufacturer;
    return port.manufacturer + u' ' + port.description;
}

// Another adapter of the same maker and product is present, and neither has
// a serial number: only the socket each is plugged in tells them apart.
bool hasTwin(const FoundPort &port, const QList<FoundPort> &found) {
    if (!port.serialNumber.isEmpty() || identity(port).isEmpty())
        return false;
    return std::any_of(found.begin(), found.end(), [&](const FoundPort &other) {
        return other.serialNumber.isEmpty() && identity(other) == identity(port) &&
               canonical(other.device) != canonical(port.device);
    });
}

QString describedDevice(const QString &label, const QString &device) {
    const QString shortName = shortDeviceName(device);
    return label.isEmpty() ? shortName : label + QStringLiteral(" (%1)").arg(shortName);
}

// "FTDI FT232R USB UART, serial A50285BI (ttyUSB0)", as much of it as the system knows.
QString systemCaption(const FoundPort &port, const QString &device) {
    QStringList label;
    if (const QString name = identity(port); !name.isEmpty())
        label << name;
    if (!port.serialNumber.isEmpty())
        label << QCoreApplication::translate("PortList", "serial %1").arg(port.serialNumber);
    return describedDevice(label.join(QStringLiteral(", ")), device);
}
} // namespace

PortSource systemPortSource() {
    return {[] {
                QList<FoundPort> ports;
                for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
                    ports.append({info.systemLocation(), info.description(), info.manufacturer(),
                                  info.serialNumber()});
                return ports;
            },
            QStringLiteral("/dev/serial/by-id"), QStringLiteral("/dev/serial/by-path")};
}

QList<PortListEntry> listPorts(const PortSource &source, const QStringList &configuredPaths) {
    const QHash<QString, QString> byId = linksByDevice(source.byIdFolder);
    const QHash<QString, QString> byPath = linksByDevice(source.byPathFolder);
    const QList<FoundPort> found = source.systemPorts();
    QList<PortListEntry> entries;
    QStringList listed;
    for (const FoundPort &port : found) {
        const QString device = canonical(port.device);
        if (listed.contains(device))
            continue;
        listed.append(device);
        // The by-id name follows the adapter from socket to socket. Identical
        // adapters without a serial number share one, which the system gives
        // to whichever came last: for them the socket's by-path name is stable.
        QString stable = hasTwin(port, found) ? QString() : byId.value(device);
        if (stable.isEmpty())
            stable = byPath.value(device);
        entries.append({stable.isEmpty() ? port.device : stable, device,
                        systemCaption(port, device), port.description,
                        QFileInfo(stable).fileName()});
    }
    for (const QString &path : configuredPaths) {
        const QString device = canonical(path);
        if (path.isEmpty() || !QFileInfo::exists(path) || listed.contains(device))
            continue;
        listed.append(device);
        // A link of the user's own tells more than nothing.
        const QString name = path != device ? QFileInfo(path).fileName() : QString();
        entries.append({path, device, describedDevice(name, device), name});
    }
    return entries;
}

QString shortDeviceName(const QString &device) {
    const QString dev = QStringLiteral("/dev/");
    return device.startsWith(dev) ? device.mid(dev.size()) : QFileInfo(device).fileName();
}

bool isPlugInAdapter(const PortListEntry &entry) {
    const QString name = shortDeviceName(entry.device);
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

std::optional<PortListEntry> soleAdapter(const QList<PortListEntry> &entries) {
    std::optional<PortListEntry> sole;
    for (const PortListEntry &entry : entries) {
        if (!isPlugInAdapter(entry))
            continue;
        if (sole)
            return std::nullopt;
        sole = entry;
    }
    return sole;
}
