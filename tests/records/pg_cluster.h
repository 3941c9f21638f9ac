// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throwaway PostgreSQL cluster in a temporary folder, reached only through
// a unix socket in that folder (no TCP). Run as root (as CI does), the server
// runs as the system account "qxlinktest", created when missing.
class PgCluster {
public:
    PgCluster();
    ~PgCluster(); // stops the server and removes the folder

    // initdb on the first call, then starts the server and waits for it.
    bool start();
    // `immediate`: kill it as a crash would (pg_ctl stop -m immediate).
    bool stop(bool immediate = false);

    // A new empty database; empty on failure.
    QString createDatabase();
    QString socketFolder() const { return m_folder.path(); }
    int port() const { return 5432; }
    QString user() const { return QStringLiteral("qxlink"); }
    // The [Records] Database setting that names `database` in this cluster.
    QString url(const QString &database) const;

    // Why the last call failed, with the end of the server log.
    QString error() const { return m_error; }

private:
    bool run(const QString &program, const QStringList &arguments, bool asServerAccount = true);
    bool prepareAccount();
    QString bin(const QString &program) const { return m_binFolder + u'/' + program; }

    QTemporaryDir m_folder;
    QString m_binFolder;
    QString m_account; // empty when not run as root
    bool m_initialised = false;
    bool m_running = false;
    int m_databases = 0;
    QString m_error;
};
