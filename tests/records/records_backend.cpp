// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_backend.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

RecordsBackend::RecordsBackend()
    : m_postgres(qEnvironmentVariable("QXLINK_RECORDS_BACKEND") == u"postgres") {}

RecordsBackend::~RecordsBackend() {
    if (!m_postgres)
        bringUp();
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names)
        if (name.startsWith(u"inspect-"))
            QSqlDatabase::removeDatabase(name);
}

bool RecordsBackend::setUp() {
    if (!m_postgres)
        return true;
    m_cluster = std::make_unique<PgCluster>();
    if (!m_cluster->start()) {
        m_error = m_cluster->error();
        return false;
    }
    return true;
}

RecordsLocation RecordsBackend::freshLocation() {
    const QString folder = m_folder.filePath(QStringLiteral("location%1").arg(++m_locations));
    RecordsLocation location = localRecordsLocation(folder);
    if (m_postgres) {
        location.kind = RecordsLocation::Kind::PostgreSQL;
        location.host = m_cluster->socketFolder();
        location.port = m_cluster->port();
        location.user = m_cluster->user();
        location.database = m_cluster->createDatabase();
        location.connectOptions = QStringLiteral("connect_timeout=5");
    }
    return location;
}

QSqlDatabase RecordsBackend::inspect(const RecordsLocation &location) {
    const QString name = QStringLiteral("inspect-%1").arg(++m_connections);
    QSqlDatabase db;
    if (m_postgres) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(location.host);
        db.setPort(location.port);
        db.setUserName(location.user);
        db.setDatabaseName(location.database);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(location.sqlitePath);
    }
    db.open();
    return db;
}

bool RecordsBackend::takeDown(const RecordsLocation &location) {
    if (m_postgres) {
        if (m_cluster->stop(true))
            return true;
        m_error = m_cluster->error();
        return false;
    }
    QDir().mkpath(QFileInfo(location.sqlitePath).absolutePath());
    QSqlDatabase lock = inspect(location);
    m_lockConnection = lock.connectionName();
    QSqlQuery query(lock);
    if (query.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return true;
    m_error = query.lastError().text();
    return false;
}

bool RecordsBackend::bringUp() {
    if (m_postgres)
        return m_cluster && (m_cluster->start() || (m_error = m_cluster->error(), false));
    if (m_lockConnection.isEmpty())
        return true;
    {
        QSqlDatabase lock = QSqlDatabase::database(m_lockConnection);
        lock.close();
    }
    QSqlDatabase::removeDatabase(std::exchange(m_lockConnection, {}));
    return true;
}
