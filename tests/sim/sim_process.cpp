// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_process.h"

#include <QDeadlineTimer>

// Runs the simulator as a child process and takes the first line it prints as the device path. The
// destructor asks a running child to terminate and kills it if it is still there after 3 seconds.
SimProcess::~SimProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }
}

bool SimProcess::start(const QStringList &args) {
    m_process.start(executable(), args);
    if (!m_process.waitForStarted(3000))
        return false;
    const QDeadlineTimer deadline(5000);
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    if (!m_process.canReadLine())
        return false;
    // readLine() keeps the newline, so the last character is dropped; a blank line leaves an empty
    // path and counts as failure.
    m_devicePath = QString::fromLocal8Bit(m_process.readLine()).chopped(1);
    return !m_devicePath.isEmpty();
}

QString SimProcess::executable() {
    return QStringLiteral(QX740_SIM_EXECUTABLE);
}
