// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QThread>
#include <atomic>

class QTcpServer;

// A TCP port on the loopback address that passes each connection on to a
// PostgreSQL server's unix socket, until stall(): from then on it passes
// nothing either way yet keeps every connection open, as a server that
// stopped answering behind a router or a frozen host would. resume() passes
// on again what waited. It runs on a thread of its own, so that a test may
// block on its main thread meanwhile.
class StallingProxy {
public:
    explicit StallingProxy(QString serverSocket);
    ~StallingProxy();

    // The port it listens on, 0 until it does.
    quint16 port() const { return m_port; }
    void stall() { m_stalled = true; }
    void resume();

private:
    QString m_serverSocket;
    QThread m_thread;
    QObject m_context; // lives on m_thread
    QTcpServer *m_server = nullptr;
    std::atomic<quint16> m_port{0};
    std::atomic<bool> m_stalled{false};
};
