// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_list.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

namespace {
QString canonical(const QString &path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

// Device node -> its link in the by-id folder.
QHash<QString, QString> stableNames(const QString &byIdFolder) {
    QHash<QString, QString> names;
    if (byIdFolder.isEmpty())
        return names;
    const QDir folder(byIdFolder);
    for (const QFileInfo &link :
         folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (link.isSymLink() && link.exists())
            names.insert(link.canonicalFilePath(), link.absoluteFilePath());
    }
    return names;
}

PortListEntry entry(const QString &path, const QString &device, const QString &description) {
    const QString shortName = shortDeviceName(device);
    // A path the user named (a link of their own) tells more than nothing.
    QString label = description;
    if (label.isEmpty() && path != device)
        label = QFileInfo(path).fileName();
    return {path, device,
            label.isEmpty() ? shortName : label + QStringLiteral(" (%1)").arg(shortName)};
}
} // namespace

PortSource systemPortSource() {
    return {[] {
                QList<FoundPort> ports;
                for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
                    ports.append({info.systemLocation(), info.description()});
                return ports;
            },
            QStringLiteral("/dev/serial/by-id")};
}

QList<PortListEntry> listPorts(const PortSource &source, const QStringList &configuredPaths) {
    const QHash<QString, QString> stable = stableNames(source.byIdFolder);
    QList<PortListEntry> entries;
    QStringList listed;
    for (const FoundPort &port : source.systemPorts()) {
        const QString device = canonical(port.device);
        if (listed.contains(device))
            continue;
        listed.append(device);
        entries.append(entry(stable.value(device, port.device), device, port.description));
    }
    for (const QString &path : configuredPaths) {
        const QString device = canonical(path);
        if (path.isEmpty() || !QFileInfo::exists(path) || listed.contains(device))
            continue;
        listed.append(device);
        entries.append(entry(path, device, QString()));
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
