// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_location.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Turns the Database setting into a RecordsLocation. An empty setting keeps the local files in the
// data folder, a PostgreSQL URL is split into connection fields, and anything else becomes an
// Invalid location that carries the message to show. recordsLocation() starts from
// localRecordsLocation() in each case, so the queue path is set whatever the outcome. Nothing here
// opens a file or a connection.
const QString ConnectTimeoutSeconds = QStringLiteral("5");
const char *const PasswordProblem = QT_TRANSLATE_NOOP(
    "RecordsLocation",
    "[Records] Database holds a password; keep it in ~/.pgpass or PGPASSWORD instead.");

// Works on a copy, so the paths and fields filled in so far, the queue path among them, stay in
// the result.
RecordsLocation invalid(RecordsLocation location, const QString &problem) {
    location.kind = RecordsLocation::Kind::Invalid;
    location.problem = problem;
    return location;
}

RecordsLocation postgresLocation(RecordsLocation location, const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return invalid(location, QCoreApplication::translate(
                                     "RecordsLocation", "[Records] Database is not a valid URL."));
    location.kind = RecordsLocation::Kind::PostgreSQL;
    location.host = url.host();
    location.port = url.port(5432);
    location.user = url.userName();
    // Drops the leading slash: "/lab" gives "lab", while "/" or no path gives an empty name, which
    // is refused below.
    location.database = url.path().mid(1);
    QStringList options{QStringLiteral("connect_timeout=") + ConnectTimeoutSeconds};
    // Runs after the fields are taken from the URL, so a host or port in the query wins over the
    // one before the path. The options are later joined with ';', so a value holding one is left
    // out: it would split into a second option.
    for (const auto &[name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name == u"host")
            location.host = value;
        else if (name == u"port")
            location.port = value.toInt();
        else if (name == u"password")
            return invalid(location,
                           QCoreApplication::translate("RecordsLocation", PasswordProblem));
        else if (!value.contains(u';'))
            options << name + u'=' + value;
    }
    // The loop catches a password given as a query item; this catches one written before the host,
    // as in user:password@host.
    if (!url.password().isEmpty())
        return invalid(location, QCoreApplication::translate("RecordsLocation", PasswordProblem));
    if (location.database.isEmpty())
        return invalid(location, QCoreApplication::translate(
                                     "RecordsLocation", "[Records] Database names no database."));
    location.connectOptions = options.join(u';');
    return location;
}
} // namespace

QString RecordsLocation::describe() const {
    switch (kind) {
    case Kind::SQLite:
        return sqlitePath;
    case Kind::PostgreSQL:
        return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
    case Kind::Invalid:
        break;
    }
    return problem;
}

RecordsLocation localRecordsLocation(const QString &dataFolder) {
    RecordsLocation location;
    location.sqlitePath = dataFolder + QStringLiteral("/records.sqlite");
    location.queuePath = dataFolder + QStringLiteral("/records-queue.sqlite");
    return location;
}

QString defaultRecordsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/QXLink");
}

RecordsLocation recordsLocation(const SettingsStore &store, const QString &dataFolder) {
    const QString text =
        store.read(AppName, QStringLiteral("Records"), QStringLiteral("Database"), {}).trimmed();
    RecordsLocation location = localRecordsLocation(dataFolder);
    if (text.isEmpty())
        return location;
    // The comparison is case-sensitive, so a scheme in capitals ends in the error below.
    if (text.startsWith(u"postgresql://") || text.startsWith(u"postgres://"))
        return postgresLocation(location, text);
    return invalid(location,
                   QCoreApplication::translate("RecordsLocation",
                                               "[Records] Database is not a postgresql:// URL."));
}
