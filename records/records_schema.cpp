// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Outcome = SchemaCheck::Outcome;

// The explicit length keeps the closing zero byte: 15 characters and that byte make the 16 that
// startsLikeSQLite() reads and compares.
const QByteArray SQLiteHeader("SQLite format 3\0", 16);

// The statements that take the schema from version `to` - 1 to `to`.
QStringList migrationStep(int to, const QString &bytes) {
    // Each case holds only the change from the version before it, with %1 standing for the
    // database's binary column type. A store already at version 1 never runs case 1 again, so a
    // later change to the tables needs a new case, not an edit to an old one.
    switch (to) {
    case 1:
        return {
            QStringLiteral("CREATE TABLE qxlink_schema (version INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE qxlink_events ("
                           "id TEXT PRIMARY KEY, at_utc TEXT NOT NULL, os_user TEXT, "
                           "instrument_id %1, user_id %1, port TEXT, baud INTEGER, "
                           "kind TEXT NOT NULL, payload %1, record_count INTEGER, path TEXT, "
                           "clock_sent %1, clock_read %1)")
                .arg(bytes),
            QStringLiteral("CREATE INDEX qxlink_events_by_instrument "
                           "ON qxlink_events (instrument_id, at_utc)"),
        };
    case 2:
        // The meters listed from a table kept as events are stored, built once
        // here from what a store already holds; pages of a meter's events
        // found by their time and id.
        return {
            QStringLiteral("CREATE TABLE qxlink_instruments (instrument_id %1 PRIMARY KEY, "
                           "last_seen TEXT NOT NULL, event_count BIGINT NOT NULL)")
                .arg(bytes),
            QStringLiteral("INSERT INTO qxlink_instruments (instrument_id, last_seen, event_count) "
                           "SELECT instrument_id, MAX(at_utc), COUNT(*) FROM qxlink_events "
                           "GROUP BY instrument_id"),
            QStringLiteral("DROP INDEX qxlink_events_by_instrument"),
            QStringLiteral("CREATE INDEX qxlink_events_by_instrument_time "
                           "ON qxlink_events (instrument_id, at_utc, id)"),
        };
    }
    // A version without a case adds no statements, yet migrate() would still stamp it, so raising
    // RecordsSchemaVersion calls for a case here.
    return {};
}

SchemaCheck failed(Outcome outcome, const QString &message) {
    return {outcome, message};
}

// Runs the missing steps and stamps the version, all in one transaction.
SchemaCheck migrate(QSqlDatabase &db, int from, const QString &bytes) {
    // A current schema is left without opening a transaction or writing anything.
    if (from == RecordsSchemaVersion)
        return {};
    if (!db.transaction())
        return failed(Outcome::Unreachable, db.lastError().text());
    QStringList statements;
    // From version 0 this gathers steps 1 and 2; from version 1 only step 2.
    for (int to = from + 1; to <= RecordsSchemaVersion; ++to)
        statements += migrationStep(to, bytes);
    // Clears the old version so that the stamp below leaves a single row. It has to follow the
    // steps, because on a new database step 1 is what creates this table.
    statements << QStringLiteral("DELETE FROM qxlink_schema");
    // Reads the statement's error before the rollback. Both databases undo table changes along
    // with the rest of a transaction, so a failed migration leaves the earlier schema and a later
    // try starts from the same version.
    auto giveUp = [&db](const QSqlQuery &query) {
        const QString error = query.lastError().text();
        db.rollback();
        return failed(Outcome::Unreachable, error);
    };
    for (const QString &statement : statements)
        if (QSqlQuery query(db); !query.exec(statement))
            return giveUp(query);
    QSqlQuery stamp(db);
    stamp.prepare(QStringLiteral("INSERT INTO qxlink_schema (version) VALUES (?)"));
    stamp.addBindValue(RecordsSchemaVersion);
    if (!stamp.exec())
        return giveUp(stamp);
    if (!db.commit())
        return failed(Outcome::Unreachable, db.lastError().text());
    return {};
}

// The stored version, 0 when the schema table is missing, -1 on failure.
int storedVersion(QSqlDatabase &db, bool haveSchemaTable) {
    if (!haveSchemaTable)
        return 0;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM qxlink_schema")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

SchemaCheck checkVersion(QSqlDatabase &db, int version, const QString &bytes) {
    if (version < 0)
        return failed(Outcome::Unreachable, db.lastError().text());
    // Decided before migrate() is called, so a newer schema is neither changed nor stamped with
    // the lower version.
    if (version > RecordsSchemaVersion)
        return failed(Outcome::Foreign,
                      QCoreApplication::translate(
                          "RecordsSchema", "%1 holds records of a newer QXLink; it is left alone.")
                          .arg(db.databaseName()));
    return migrate(db, version, bytes);
}

bool startsLikeSQLite(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty file passes, since createPrivateFile() makes one and SQLite treats it as an empty
    // database. A file with some content but fewer than 16 bytes fails the comparison.
    const QByteArray head = file.read(SQLiteHeader.size());
    return head.isEmpty() || head == SQLiteHeader;
}

// Another connection holds the file for now (SQLITE_BUSY, SQLITE_LOCKED).
bool isBusy(const QSqlError &error) {
    return error.nativeErrorCode() == u"5" || error.nativeErrorCode() == u"6";
}

QString leftAlone(const QString &path, const QString &why) {
    return QCoreApplication::translate("RecordsSchema", "%1 %2; it is left alone.").arg(path, why);
}
} // namespace

QString createPrivateFile(const QString &path) {
    const QString folder = QFileInfo(path).absolutePath();
    // Only a folder created here has its permissions set; one that was already there keeps its
    // own.
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return QCoreApplication::translate("RecordsSchema", "Cannot create the folder %1.")
                .arg(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // O_EXCL makes the test for an existing file and its creation a single step, and the mode
    // applies from the moment the file exists. An existing file is not opened or truncated: the
    // call fails with EEXIST, which counts as success below.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno == EEXIST)
        return {};
    return QCoreApplication::translate("RecordsSchema", "Cannot create %1: %2")
        .arg(path, QString::fromLocal8Bit(strerror(errno)));
}

SchemaCheck prepareSQLiteSchema(QSqlDatabase &db) {
    const QString path = db.databaseName();
    // Reads the file directly, ahead of the first query on the connection, so a file of another
    // format is turned away by its first bytes.
    if (!startsLikeSQLite(path))
        return failed(
            Outcome::Foreign,
            leftAlone(path, QCoreApplication::translate("RecordsSchema", "is not a records file")));
    QSqlQuery tables(db);
    // SQLite reads a database file only when a statement needs it, so damage can first show here.
    // A lock held by another connection will pass and gives Unreachable; any other error gives
    // Foreign.
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return failed(
            isBusy(tables.lastError()) ? Outcome::Unreachable : Outcome::Foreign,
            leftAlone(path, QCoreApplication::translate("RecordsSchema", "cannot be read (%1)")
                                .arg(tables.lastError().databaseText())));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    // Ends the read on this connection before checkVersion() may start a transaction that changes
    // the tables.
    tables.finish();
    // No tables at all means a new file, which is accepted. Tables without qxlink_schema among
    // them mean that the file is someone else's.
    if (!names.isEmpty() && !names.contains(u"qxlink_schema"))
        return failed(Outcome::Foreign,
                      leftAlone(path, QCoreApplication::translate("RecordsSchema",
                                                                  "belongs to another program")));
    // After the check above, a non-empty list is sure to contain qxlink_schema. An empty one gives
    // version 0, so every step runs.
    const SchemaCheck check =
        checkVersion(db, storedVersion(db, !names.isEmpty()), QStringLiteral("BLOB"));
    if (check.outcome != Outcome::Ready)
        return check;
    // Readers (the History window) then never wait for a writer.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    return check;
}

SchemaCheck preparePostgresSchema(QSqlDatabase &db) {
    // Only this one table counts: a database holding just a table "orders" gives version 0 and
    // gets our tables beside it, where an SQLite file would be refused.
    const bool haveSchema = db.tables().contains(QStringLiteral("qxlink_schema"));
    return checkVersion(db, storedVersion(db, haveSchema), QStringLiteral("BYTEA"));
}
