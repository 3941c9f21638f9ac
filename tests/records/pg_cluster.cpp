// SPDX-License-Identifier: GPL-3.0-or-later
#include "pg_cluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <QVersionNumber>
#include <pwd.h>
#include <unistd.h>

namespace {
const QString TestAccount = QStringLiteral("qxlinktest");

// The newest installed server's bin folder, e.g. /usr/lib/postgresql/15/bin.
QString serverBinFolder() {
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QString best;
    QVersionNumber bestVersion;
    for (const QString &entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber version = QVersionNumber::fromString(entry);
        if (QFile::exists(root.filePath(entry + QStringLiteral("/bin/pg_ctl"))) &&
            version > bestVersion) {
            best = root.filePath(entry + QStringLiteral("/bin"));
            bestVersion = version;
        }
    }
    return best;
}
} // namespace

PgCluster::PgCluster() : m_binFolder(serverBinFolder()) {}

PgCluster::~PgCluster() {
    if (m_running)
        stop(false);
}

bool PgCluster::run(const QString &program, const QStringList &arguments, bool asServerAccount) {
    QProcess process;
    process.setWorkingDirectory(m_folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (asServerAccount && !m_account.isEmpty())
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), m_account, QStringLiteral("--"), program} +
                          arguments);
    else
        process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QFile log(m_folder.filePath(QStringLiteral("server.log")));
        log.open(QIODevice::ReadOnly);
        m_error =
            QStringLiteral("%1 failed: %2%3\n%4")
                .arg(program, process.errorString(), QString::fromLocal8Bit(process.readAll()),
                     QString::fromLocal8Bit(log.readAll().right(2000)));
        return false;
    }
    return true;
}

bool PgCluster::prepareAccount() {
    if (geteuid() != 0)
        return true;
    // The server refuses to run as root.
    m_account = TestAccount;
    if (!getpwnam(qPrintable(m_account)) &&
        !run(QStringLiteral("useradd"),
             {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
              QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), m_account},
             false))
        return false;
    const passwd *account = getpwnam(qPrintable(m_account));
    if (!account || chown(QFile::encodeName(m_folder.path()).constData(), account->pw_uid,
                          account->pw_gid) != 0) {
        m_error = QStringLiteral("Cannot give %1 to %2.").arg(m_folder.path(), m_account);
        return false;
    }
    return true;
}

bool PgCluster::start() {
    if (m_running)
        return true;
    if (m_binFolder.isEmpty()) {
        m_error = QStringLiteral("No PostgreSQL server under /usr/lib/postgresql: install the "
                                 "postgresql package (scripts/install-deps).");
        return false;
    }
    if (!m_folder.isValid()) {
        m_error = m_folder.errorString();
        return false;
    }
    const QString data = m_folder.filePath(QStringLiteral("data"));
    if (!m_initialised) {
        if (!prepareAccount() ||
            !run(bin(QStringLiteral("initdb")),
                 {QStringLiteral("--pgdata"), data, QStringLiteral("--username"), user(),
                  QStringLiteral("--auth"), QStringLiteral("trust"), QStringLiteral("--encoding"),
                  QStringLiteral("UTF8"), QStringLiteral("--no-locale")}))
            return false;
        m_initialised = true;
    }
    const QString serverOptions =
        QStringLiteral("-c listen_addresses='' -k %1 -p %2").arg(m_folder.path()).arg(port());
    m_running = run(bin(QStringLiteral("pg_ctl")),
                    {QStringLiteral("--pgdata"), data, QStringLiteral("--log"),
                     m_folder.filePath(QStringLiteral("server.log")), QStringLiteral("--wait"),
                     QStringLiteral("--options"), serverOptions, QStringLiteral("start")});
    return m_running;
}

bool PgCluster::stop(bool immediate) {
    const bool stopped = run(bin(QStringLiteral("pg_ctl")),
                             {QStringLiteral("--pgdata"), m_folder.filePath(QStringLiteral("data")),
                              QStringLiteral("--mode"),
                              immediate ? QStringLiteral("immediate") : QStringLiteral("fast"),
                              QStringLiteral("--wait"), QStringLiteral("stop")});
    if (stopped)
        m_running = false;
    return stopped;
}

QString PgCluster::createDatabase() {
    const QString name = QStringLiteral("records_%1").arg(++m_databases);
    if (!run(bin(QStringLiteral("createdb")),
             {QStringLiteral("--host"), socketFolder(), QStringLiteral("--port"),
              QString::number(port()), QStringLiteral("--username"), user(), name}))
        return {};
    return name;
}

QString PgCluster::url(const QString &database) const {
    return QStringLiteral("postgresql://%1@:%2/%3?host=%4")
        .arg(user())
        .arg(port())
        .arg(database, QString::fromLatin1(QUrl::toPercentEncoding(socketFolder())));
}
