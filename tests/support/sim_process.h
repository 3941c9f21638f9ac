// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>

// qx740-sim running in the background on its own pseudo-terminal.
class SimProcess {
public:
    SimProcess() = default;
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Starts the simulator with `options` and waits for its device path.
    bool start(const QStringList &options = {});
    QString devicePath() const { return m_device; }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    void stop();
    // The child itself, to end it or read how it ended.
    QProcess &process() { return m_process; }

    static QString executable(); // built beside the tests

private:
    QProcess m_process;
    QString m_device;
};
