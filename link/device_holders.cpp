// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_holders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Looks through the process folders for descriptors whose link points at the device, and names
// each process found by its "comm" text and number. The device path is resolved first, so a by-id
// link and the node behind it find the same holders.
QString programName(const QString &processFolder) {
    QFile comm(processFolder + QStringLiteral("/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

bool holds(const QString &processFolder, const QString &device) {
    const QDir descriptors(processFolder + QStringLiteral("/fd"));
    for (const QFileInfo &fd :
         descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == device)
            return true;
    }
    return false;
}
} // namespace

QStringList deviceHolders(const QString &device, const QString &procFolder) {
    const QString target = QFileInfo(device).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a device that is gone has no
    // holders.
    if (target.isEmpty())
        return {};
    const QString self = QString::number(QCoreApplication::applicationPid());
    QStringList holders;
    const QDir proc(procFolder);
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Names that are not numbers convert to 0, so folders such as "sys" drop out here.
        if (pid == self || pid.toLongLong() <= 0)
            continue;
        const QString folder = proc.filePath(pid);
        if (holds(folder, target))
            holders.append(QStringLiteral("%1 (process %2)").arg(programName(folder), pid));
    }
    return holders;
}
