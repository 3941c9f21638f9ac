// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_location.h"
#include "records_reads.h"
#include "records_schema.h"

#include <QList>
#include <QSqlDatabase>
#include <memory>
#include <optional>
#include <sys/types.h>

class StatementGuard;

// One open connection to a records database (SQLite or PostgreSQL) with the
// schema checked, and every statement the store runs on it. Used only by the
// thread that opened it.
class RecordsDatabase {
public:
    struct Opened {
        std::unique_ptr<RecordsDatabase> database; // null when the check failed
        SchemaCheck check;
    };
    // `connectionName` must be unique in the process.
    // `guard`, when given, is told of every call and of the connection's socket.
    static Opened openSQLite(const QString &path, const QString &connectionName,
                             StatementGuard *guard = nullptr);
    static Opened openPostgres(const RecordsLocation &location, const QString &connectionName,
                               StatementGuard *guard = nullptr);

    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase &) = delete;
    RecordsDatabase &operator=(const RecordsDatabase &) = delete;

    // Stores the events in one transaction; an id already stored is skipped,
    // so delivering the same event again changes nothing. Each meter's line
    // in the list of meters is kept up to date in the same transaction.
    bool insert(const QList<RecordEvent> &events);

    // The meters, the one seen last first: read from their own small table,
    // never counted from the events.
    RecordsRead<QList<InstrumentSummary>> instruments();
    // At most `limit` events of one meter, newest first, without payloads,
    // those older than `after` when it is given.
    RecordsRead<QList<RecordEvent>> timeline(const QByteArray &instrumentId,
                                             const std::optional<EventKey> &after, int limit);
    RecordsRead<RecordEvent> event(const QUuid &id);
    // At most `limit` events of one meter, oldest first, with payloads, those
    // newer than `after` when it is given.
    RecordsRead<QList<RecordEvent>> history(const QByteArray &instrumentId,
                                            const std::optional<EventKey> &after, int limit);

    // False once the file this connection opened is no longer the one at its
    // path (deleted or replaced since); always true for a server.
    bool stillAtItsPath() const;

    QString lastError() const { return m_lastError; }

private:
    RecordsDatabase(const QString &connectionName, StatementGuard *guard);
    static Opened finishOpening(std::unique_ptr<RecordsDatabase> database, bool postgres);
    void notePostgresSocket();
    void noteFileIdentity();
    bool insertEach(const QList<RecordEvent> &events);
    bool failed(const QSqlQuery &query);
    RecordsRead<QList<RecordEvent>> select(const QString &columns, const QString &rest,
                                           const QVariantList &values);

    QString m_connectionName;
    StatementGuard *m_guard;
    QSqlDatabase m_db;
    QString m_lastError;
    // The SQLite file as opened, to tell it from a file put at its path
    // since, and its write-ahead log: a log left behind by a file deleted or
    // replaced is removed, or SQLite would apply it to the next file there.
    std::optional<std::pair<dev_t, ino_t>> m_file;
    std::optional<std::pair<dev_t, ino_t>> m_wal;
};
