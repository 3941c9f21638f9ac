// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement_guard.h"

#include <sys/socket.h>

void StatementGuard::setSocket(int socket) {
    const QMutexLocker locker(&m_mutex);
    m_socket = socket;
}

void StatementGuard::begin() {
    const QMutexLocker locker(&m_mutex);
    m_running.start();
}

void StatementGuard::end() {
    const QMutexLocker locker(&m_mutex);
    m_running.invalidate();
}

// With a limit of 500 ms, a call at 499 ms is left alone and one at 500 ms is ended. The lock is
// held through the shutdown, so `setSocket()` cannot change the descriptor between test and use.
bool StatementGuard::interruptIfStuck(std::chrono::milliseconds limit) {
    const QMutexLocker locker(&m_mutex);
    if (m_socket < 0 || !m_running.isValid() ||
        std::chrono::milliseconds(m_running.elapsed()) < limit)
        return false;
    // Not close(): the records thread still owns the descriptor.
    ::shutdown(m_socket, SHUT_RDWR);
    return true;
}
