// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_process.h"

// Runs the simulator as a child process that start() launches and stop() or the destructor ends.
SimProcess::~SimProcess() {
    stop();
}

QString SimProcess::executable() {
    return QStringLiteral(QX740_SIM_PATH);
}

bool SimProcess::start(const QStringList &options) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(executable(), options);
    if (!m_process.waitForStarted(5000))
        return false;
    // The first output line is the device path. The 5 s limit applies to each wait, not to the
    // whole loop.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(5000))
            return false;
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return !m_device.isEmpty();
}

void SimProcess::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A process that ignores the polite request for 3 s is killed.
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}
