// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {
const QString EventColumns = QStringLiteral(
    "id, at_utc, os_user, instrument_id, user_id, port, baud, kind, record_count, path, "
    "clock_sent, clock_read");
const QString EventColumnsWithPayload = EventColumns + QStringLiteral(", payload");

QString timeText(const QDateTime &at) {
    return at.toUTC().toString(Qt::ISODateWithMs);
}

QVariant optionalInt(const std::optional<int> &value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

std::optional<RecordEvent> eventFromRow(const QSqlQuery &query) {
    const QSqlRecord row = query.record();
    auto value = [&](const char *name) { return query.value(row.indexOf(QLatin1String(name))); };
    const std::optional<EventKind> kind = eventKindFromName(value("kind").toString());
    if (!kind)
        return std::nullopt;
    RecordEvent event;
    event.id = QUuid::fromString(value("id").toString());
    event.at = QDateTime::fromString(value("at_utc").toString(), Qt::ISODateWithMs);
    event.osUser = value("os_user").toString();
    event.instrumentId = value("instrument_id").toByteArray();
    event.userId = value("user_id").toByteArray();
    event.port = value("port").toString();
    event.baud = value("baud").toInt();
    event.kind = *kind;
    if (const QVariant count = value("record_count"); !count.isNull())
        event.recordCount = count.toInt();
    event.path = value("path").toString();
    event.clockSent = value("clock_sent").toByteArray();
    event.clockRead = value("clock_read").toByteArray();
    if (row.contains(QStringLiteral("payload")))
        event.payload = value("payload").toByteArray();
    return event;
}

// Each statement waits at most this long, for a lock at most the second.
const QString PostgresTimeLimits =
    QStringLiteral("options='-c statement_timeout=5000 -c lock_timeout=2000'");

// What the server (or libpq) says when it will not have us however often we
// ask. Only libpq's English texts are known: in another language a refusal is
// taken for an outage and tried again.
bool isRefusal(const QString &error) {
    static const QStringList refusals{
        QStringLiteral("does not exist"), // the database or the role
        QStringLiteral("authentication failed"),
        QStringLiteral("no password supplied"),
        QStringLiteral("no pg_hba.conf entry"),
        QStringLiteral("is not permitted to log in"),
        QStringLiteral("permission denied for database"),
    };
    return std::any_of(refusals.begin(), refusals.end(),
                       [&](const QString &refusal) { return error.contains(refusal); });
}

// Says which package brings the Qt driver `name` when it is missing.
std::optional<SchemaCheck> missingDriver(const QString &name, const char *problem) {
    if (QSqlDatabase::isDriverAvailable(name))
        return std::nullopt;
    return SchemaCheck{SchemaCheck::Outcome::Refused,
                       QCoreApplication::translate("RecordsDatabase", problem)};
}

template <typename T> RecordsRead<T> readFailed(const QSqlQuery &query) {
    return {T{}, query.lastError().text()};
}
} // namespace

RecordsDatabase::RecordsDatabase(const QString &connectionName)
    : m_connectionName(connectionName) {}

RecordsDatabase::~RecordsDatabase() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

RecordsDatabase::Opened RecordsDatabase::openSQLite(const QString &path,
                                                    const QString &connectionName) {
    if (auto missing = missingDriver(QStringLiteral("QSQLITE"),
                                     QT_TRANSLATE_NOOP("RecordsDatabase",
                                                       "the SQLite driver for Qt is not "
                                                       "installed: install libqt6sql6-sqlite")))
        return {nullptr, *missing};
    if (const QString error = createPrivateFile(path); !error.isEmpty())
        return {nullptr, {SchemaCheck::Outcome::Unreachable, error}};
    std::unique_ptr<RecordsDatabase> database(new RecordsDatabase(connectionName));
    database->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database->m_db.setDatabaseName(path);
    database->m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    return finishOpening(std::move(database), false);
}

RecordsDatabase::Opened RecordsDatabase::openPostgres(const RecordsLocation &location,
                                                      const QString &connectionName) {
    if (auto missing = missingDriver(QStringLiteral("QPSQL"),
                                     QT_TRANSLATE_NOOP("RecordsDatabase",
                                                       "the PostgreSQL driver for Qt is not "
                                                       "installed: install libqt6sql6-psql")))
        return {nullptr, *missing};
    std::unique_ptr<RecordsDatabase> database(new RecordsDatabase(connectionName));
    QSqlDatabase &db = database->m_db;
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(location.host);
    db.setPort(location.port);
    db.setUserName(location.user);
    db.setDatabaseName(location.database);
    db.setConnectOptions(location.connectOptions.isEmpty()
                             ? PostgresTimeLimits
                             : location.connectOptions + u';' + PostgresTimeLimits);
    return finishOpening(std::move(database), true);
}

RecordsDatabase::Opened RecordsDatabase::finishOpening(std::unique_ptr<RecordsDatabase> database,
                                                       bool postgres) {
    QSqlDatabase &db = database->m_db;
    if (!db.open()) {
        const QString error = db.lastError().text();
        return {nullptr,
                {postgres && isRefusal(error) ? SchemaCheck::Outcome::Refused
                                              : SchemaCheck::Outcome::Unreachable,
                 error}};
    }
    const SchemaCheck check = postgres ? preparePostgresSchema(db) : prepareSQLiteSchema(db);
    if (check.outcome != SchemaCheck::Outcome::Ready)
        return {nullptr, check};
    return {std::move(database), check};
}

template <typename Item, typename Bind>
bool RecordsDatabase::runForEach(const QString &statement, const QList<Item> &items, Bind bind) {
    if (!m_db.transaction()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    QSqlQuery query(m_db);
    bool ok = query.prepare(statement);
    for (qsizetype i = 0; ok && i < items.size(); ++i) {
        const QVariantList values = bind(items[i]);
        for (int v = 0; v < values.size(); ++v)
            query.bindValue(v, values[v]);
        ok = query.exec();
    }
    if (ok && m_db.commit())
        return true;
    m_lastError = ok ? m_db.lastError().text() : query.lastError().text();
    m_db.rollback();
    return false;
}

bool RecordsDatabase::insert(const QList<RecordEvent> &events) {
    const QString statement = QStringLiteral("INSERT INTO qxlink_events (%1) VALUES "
                                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                             "ON CONFLICT (id) DO NOTHING")
                                  .arg(EventColumnsWithPayload);
    return runForEach(statement, events, [](const RecordEvent &e) {
        return QVariantList{e.id.toString(QUuid::WithoutBraces),
                            timeText(e.at),
                            e.osUser,
                            e.instrumentId,
                            e.userId,
                            e.port,
                            e.baud,
                            eventKindName(e.kind),
                            optionalInt(e.recordCount),
                            e.path,
                            e.clockSent,
                            e.clockRead,
                            e.payload};
    });
}

bool RecordsDatabase::remove(const QList<QUuid> &ids) {
    return runForEach(
        QStringLiteral("DELETE FROM qxlink_events WHERE id = ?"), ids,
        [](const QUuid &id) { return QVariantList{id.toString(QUuid::WithoutBraces)}; });
}

RecordsRead<QList<RecordEvent>> RecordsDatabase::select(const QString &columns, const QString &rest,
                                                        const QVariantList &values) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM qxlink_events %2").arg(columns, rest)))
        return readFailed<QList<RecordEvent>>(query);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        return readFailed<QList<RecordEvent>>(query);
    QList<RecordEvent> events;
    while (query.next())
        if (std::optional<RecordEvent> event = eventFromRow(query))
            events << std::move(*event);
    return {events, {}};
}

RecordsRead<QList<RecordEvent>> RecordsDatabase::oldest(int limit) {
    return select(EventColumnsWithPayload, QStringLiteral("ORDER BY at_utc, id LIMIT ?"), {limit});
}

RecordsRead<QList<InstrumentSummary>> RecordsDatabase::instruments() {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT instrument_id, MAX(at_utc), COUNT(*) FROM "
                                   "qxlink_events GROUP BY instrument_id ORDER BY 2 DESC")))
        return readFailed<QList<InstrumentSummary>>(query);
    QList<InstrumentSummary> list;
    while (query.next())
        list.append({query.value(0).toByteArray(),
                     QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs),
                     query.value(2).toLongLong()});
    return {list, {}};
}

RecordsRead<QList<RecordEvent>> RecordsDatabase::timeline(const QByteArray &instrumentId) {
    return select(EventColumns, QStringLiteral("WHERE instrument_id = ? ORDER BY at_utc DESC, id"),
                  {instrumentId});
}

RecordsRead<RecordEvent> RecordsDatabase::event(const QUuid &id) {
    const auto found = select(EventColumnsWithPayload, QStringLiteral("WHERE id = ?"),
                              {id.toString(QUuid::WithoutBraces)});
    if (!found.ok())
        return {{}, found.error};
    if (found.value.isEmpty())
        return {{}, QCoreApplication::translate("RecordsDatabase", "No such event.")};
    return {found.value.first(), {}};
}

RecordsRead<QList<RecordEvent>> RecordsDatabase::history(const QByteArray &instrumentId) {
    return select(EventColumnsWithPayload,
                  QStringLiteral("WHERE instrument_id = ? ORDER BY at_utc, id"), {instrumentId});
}
