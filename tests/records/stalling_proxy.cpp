// SPDX-License-Identifier: GPL-3.0-or-later
#include "stalling_proxy.h"

#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
// Moves what `from` holds to `to`, unless the proxy stalls.
void pass(QIODevice *from, QIODevice *to, const std::atomic<bool> &stalled) {
    if (!stalled && from->bytesAvailable() > 0)
        to->write(from->readAll());
}

void connectPair(QTcpSocket *client, const QString &serverSocket,
                 const std::atomic<bool> &stalled) {
    auto *upstream = new QLocalSocket(client);
    QObject::connect(client, &QTcpSocket::readyRead, upstream,
                     [=, &stalled] { pass(client, upstream, stalled); });
    QObject::connect(upstream, &QLocalSocket::readyRead, client,
                     [=, &stalled] { pass(upstream, client, stalled); });
    QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    QObject::connect(upstream, &QLocalSocket::disconnected, client,
                     &QTcpSocket::disconnectFromHost);
    upstream->connectToServer(serverSocket);
}
} // namespace

StallingProxy::StallingProxy(QString serverSocket) : m_serverSocket(std::move(serverSocket)) {
    m_context.moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            m_server = new QTcpServer(&m_context);
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                while (QTcpSocket *client = m_server->nextPendingConnection())
                    connectPair(client, m_serverSocket, m_stalled);
            });
            if (m_server->listen(QHostAddress::LocalHost))
                m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

StallingProxy::~StallingProxy() {
    QMetaObject::invokeMethod(
        &m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void StallingProxy::resume() {
    m_stalled = false;
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            for (QTcpSocket *client : m_server->findChildren<QTcpSocket *>())
                if (auto *upstream = client->findChild<QLocalSocket *>()) {
                    pass(client, upstream, m_stalled);
                    pass(upstream, client, m_stalled);
                }
        },
        Qt::QueuedConnection);
}
