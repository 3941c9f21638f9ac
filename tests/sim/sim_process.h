// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>

// The qx740-sim executable run as a child, with the device it announced.
class SimProcess {
public:
    ~SimProcess();

    // Starts the simulator and waits for the first line of its output.
    bool start(const QStringList &args);
    QString devicePath() const { return m_devicePath; }
    QProcess &process() { return m_process; }

    static QString executable();

private:
    QProcess m_process;
    QString m_devicePath;
};
