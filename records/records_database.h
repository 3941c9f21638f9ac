// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_location.h"
#include "records_reads.h"
#include "records_schema.h"

#include <QList>
#include <QSqlDatabase>
#include <memory>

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
    static Opened openSQLite(const QString &path, const QString &connectionName);
    static Opened openPostgres(const RecordsLocation &location, const QString &connectionName);

    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase &) = delete;
    RecordsDatabase &operator=(const RecordsDatabase &) = delete;

    // Stores the events in one transaction; an id already stored is skipped,
    // so delivering the same event again changes nothing.
    bool insert(const QList<RecordEvent> &events);
    // The oldest events first; for the local queue.
    RecordsRead<QList<RecordEvent>> oldest(int limit);
    bool remove(const QList<QUuid> &ids);

    RecordsRead<QList<InstrumentSummary>> instruments();
    // Newest first, without payloads.
    RecordsRead<QList<RecordEvent>> timeline(const QByteArray &instrumentId);
    RecordsRead<RecordEvent> event(const QUuid &id);
    // Oldest first, with payloads.
    RecordsRead<QList<RecordEvent>> history(const QByteArray &instrumentId);

    QString lastError() const { return m_lastError; }

private:
    explicit RecordsDatabase(const QString &connectionName);
    static Opened finishOpening(std::unique_ptr<RecordsDatabase> database, bool postgres);
    // Runs `statement` with the values `bind` gives for each item, all in one transaction.
    template <typename Item, typename Bind>
    bool runForEach(const QString &statement, const QList<Item> &items, Bind bind);
    RecordsRead<QList<RecordEvent>> select(const QString &columns, const QString &rest,
                                           const QVariantList &values);

    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_lastError;
};
