// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <chrono>

// How long the records thread has been inside one database call, and a way
// for another thread to end that call. A server that stops answering while
// its TCP connection stays up (a stalled proxy, a frozen host behind a
// firewall) leaves libpq waiting for ever: the server's own time limits are
// gone with it. Shutting the connection's socket down makes the waiting call
// fail at once, and the records thread then takes its normal failure path.
class StatementGuard {
public:
    // The socket of the connection in use, or -1; cleared before the
    // connection is closed, so that its number is never someone else's.
    void setSocket(int socket);

    void begin();
    void end();

    // Shuts the socket down when one call has run longer than `limit`.
    // Returns whether it did.
    bool interruptIfStuck(std::chrono::milliseconds limit);

private:
    QMutex m_mutex;
    int m_socket = -1;
    QElapsedTimer m_running; // invalid between calls
};

// Marks one database call for the guard while it runs.
class GuardedCall {
public:
    explicit GuardedCall(StatementGuard *guard) : m_guard(guard) {
        if (m_guard)
            m_guard->begin();
    }
    ~GuardedCall() {
        if (m_guard)
            m_guard->end();
    }
    GuardedCall(const GuardedCall &) = delete;
    GuardedCall &operator=(const GuardedCall &) = delete;

private:
    StatementGuard *m_guard;
};
