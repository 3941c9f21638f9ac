// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pg_cluster.h"
#include "records_location.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>

// Where a test's records go, chosen by QXLINK_RECORDS_BACKEND: "sqlite" (the
// default) for a fresh file per location, "postgres" for a fresh database per
// location in a throwaway cluster. Each location has its own queue folder.
class RecordsBackend {
public:
    RecordsBackend();
    ~RecordsBackend();

    QString name() const {
        return m_postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite");
    }
    // Starts the cluster for "postgres"; error() says why it could not.
    bool setUp();
    QString error() const { return m_error; }

    RecordsLocation freshLocation();
    // The database stops taking writes: the server is killed as in a crash, or
    // another connection holds the SQLite file's write lock.
    bool takeDown(const RecordsLocation &location);
    bool bringUp();

    // A connection of the test's own, to look inside.
    QSqlDatabase inspect(const RecordsLocation &location);

private:
    bool m_postgres = false;
    std::unique_ptr<PgCluster> m_cluster;
    QTemporaryDir m_folder;
    int m_locations = 0;
    int m_connections = 0;
    QString m_lockConnection;
    QString m_error;
};
