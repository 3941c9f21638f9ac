// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_database.h"

#include "statement_guard.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <libpq-fe.h>
#include <optional>
#include <sys/stat.h>

namespace {
// Inserting binds by position: with the payload added at the end, this order must match
// eventValues. Reading goes by name and does not depend on it.
const QString EventColumns = QStringLiteral(
    "id, at_utc, os_user, instrument_id, user_id, port, baud, kind, record_count, path, "
    "clock_sent, clock_read");
const QString EventColumnsWithPayload = EventColumns + QStringLiteral(", payload");

// Times are stored as UTC text of fixed width, so comparing texts compares times: on one day,
// 09:05:00.120Z sorts before 09:05:01.000Z. The page bounds, the ORDER BY and last_seen rely on
// this; another format or a local time would break them.
QString timeText(const QDateTime &at) {
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// Ids are compared as text, both for duplicates and for paging, so they must be written in this
// one form everywhere.
QString idText(const QUuid &id) {
    return id.toString(QUuid::WithoutBraces);
}

// An unknown count is bound as a null integer, so that eventFromRow gives it back as unknown and
// not as 0.
QVariant optionalInt(const std::optional<int> &value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

// Gives nothing for a row whose kind has no name in this program; select then leaves the row out
// instead of failing the whole read.
std::optional<RecordEvent> eventFromRow(const QSqlQuery &query) {
    const QSqlRecord row = query.record();
    // Columns are found by name, so the same code reads rows with and without the payload.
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
    // The timeline does not select this column; its events keep an empty payload.
    if (row.contains(QStringLiteral("payload")))
        event.payload = value("payload").toByteArray();
    return event;
}

// Each statement waits at most this long, for a lock at most the second.
const QString PostgresTimeLimits =
    QStringLiteral("options='-c statement_timeout=5000 -c lock_timeout=2000'");
// The server's time limits are gone with the server: these let the client
// notice on its own side that a TCP connection has died (no answer to
// keepalive probes after 11 s idle, data unacknowledged for 10 s). A URL may
// set them otherwise: its options come after these, and libpq takes the last.
const QString PostgresDeadPeer =
    QStringLiteral("keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;"
                   "tcp_user_timeout=10000");

// Thirteen placeholders for the twelve columns of EventColumns and the payload. A conflict on the
// id is no error: the statement succeeds with no row added, which insertEach uses to see
// duplicates.
const QString InsertEvent = QStringLiteral("INSERT INTO qxlink_events (%1) VALUES "
                                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                           "ON CONFLICT (id) DO NOTHING")
                                .arg(EventColumnsWithPayload);
// One meter's line in the list of meters, added to as its events are stored.
const QString CountInstrumentEvents = QStringLiteral(
    "INSERT INTO qxlink_instruments (instrument_id, last_seen, event_count) VALUES (?, ?, ?) "
    "ON CONFLICT (instrument_id) DO UPDATE SET "
    "event_count = qxlink_instruments.event_count + excluded.event_count, "
    "last_seen = CASE WHEN excluded.last_seen > qxlink_instruments.last_seen "
    "THEN excluded.last_seen ELSE qxlink_instruments.last_seen END");

// In the order of EventColumnsWithPayload: insertEach binds these by position, so a new column
// goes into both at the same place.
QVariantList eventValues(const RecordEvent &e) {
    return {idText(e.id),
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
}

// Device and inode together tell one file from another whatever its name. A path that cannot be
// examined gives nothing, and two such results compare equal, so callers check for a value first.
std::optional<std::pair<dev_t, ino_t>> identityOf(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::pair(info.st_dev, info.st_ino);
}

// A page of one meter's events past `after` in the given order. The time
// bound lets the index on (instrument_id, at_utc, id) find the page's start;
// the id settles events of the same time.
struct PageQuery {
    // What follows the table's name in the SELECT, with one "?" for each entry of `values`, in the
    // same order.
    QString rest;
    QVariantList values;
};
PageQuery pageQuery(const QByteArray &instrumentId, const std::optional<EventKey> &after, int limit,
                    bool newestFirst) {
    const QString order = newestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
    // The first page has no bound; both sort columns take the same direction, as the bound of the
    // later pages expects.
    if (!after)
        return {
            QStringLiteral("WHERE instrument_id = ? ORDER BY at_utc %1, id %1 LIMIT ?").arg(order),
            {instrumentId, limit}};
    const QString past = newestFirst ? QStringLiteral("<") : QStringLiteral(">");
    const QString at = timeText(after->at);
    // Newest first, after an event at 10:00 with id b, the condition reads at <= 10:00 AND (at <
    // 10:00 OR id < b). It takes id a at 10:00 and any id at 09:59, but not b itself or c at
    // 10:00. The first part is needed for the result too: without it, id a at 10:01 would pass on
    // its id alone and come a second time.
    return {QStringLiteral("WHERE instrument_id = ? AND at_utc %1= ? AND (at_utc %1 ? OR id %1 ?) "
                           "ORDER BY at_utc %2, id %2 LIMIT ?")
                .arg(past, order),
            {instrumentId, at, at, idText(after->id), limit}};
}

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
    // A refusal may stand anywhere in the message, as libpq puts the host and other details around
    // it. The comparison is case-sensitive.
    return std::any_of(refusals.begin(), refusals.end(),
                       [&](const QString &refusal) { return error.contains(refusal); });
}

// Says which package brings the Qt driver `name` when it is missing.
std::optional<SchemaCheck> missingDriver(const QString &name, const char *problem) {
    if (QSqlDatabase::isDriverAvailable(name))
        return std::nullopt;
    // Refused and not Unreachable: asking again does not help until the package is installed. The
    // callers mark the text with QT_TRANSLATE_NOOP, and it is translated only here, at run time.
    return SchemaCheck{SchemaCheck::Outcome::Refused,
                       QCoreApplication::translate("RecordsDatabase", problem)};
}

// The empty value means nothing by itself; callers tell a failed read from an empty result by the
// error text.
template <typename T> RecordsRead<T> readFailed(const QSqlQuery &query) {
    return {T{}, query.lastError().text()};
}
} // namespace

RecordsDatabase::RecordsDatabase(const QString &connectionName, StatementGuard *guard)
    : m_connectionName(connectionName), m_guard(guard) {}

RecordsDatabase::~RecordsDatabase() {
    // The guard must let go of the socket before the connection closes: afterwards the system may
    // give the same descriptor number to something else.
    if (m_guard)
        m_guard->setSocket(-1);
    // This and the path are taken while m_db still knows the file's name; the reset below clears
    // it.
    const bool moved = !stillAtItsPath();
    const QString path = m_db.databaseName();
    m_db.close();
    // Qt wants no QSqlDatabase object left for a connection when it is removed by name, so the
    // member is emptied first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    // SQLite does not fold the log into a file that has gone from its path.
    if (moved && m_wal && identityOf(path + QStringLiteral("-wal")) == m_wal) {
        // Reached only when the log at the path is still the very file noted at opening. If
        // another connection has since made its own log there, the identities differ and both
        // files are left alone.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
    }
}

RecordsDatabase::Opened RecordsDatabase::openSQLite(const QString &path,
                                                    const QString &connectionName,
                                                    StatementGuard *guard) {
    if (auto missing = missingDriver(QStringLiteral("QSQLITE"),
                                     QT_TRANSLATE_NOOP("RecordsDatabase",
                                                       "the SQLite driver for Qt is not "
                                                       "installed: install libqt6sql6-sqlite")))
        return {nullptr, *missing};
    // The file is made by createPrivateFile before SQLite opens it, as SQLite would otherwise
    // create a missing one itself with its own default permissions.
    if (const QString error = createPrivateFile(path); !error.isEmpty())
        return {nullptr, {SchemaCheck::Outcome::Unreachable, error}};
    // From here on the object owns the connection: each early return in finishOpening destroys it,
    // which closes the connection and frees its name for another try.
    std::unique_ptr<RecordsDatabase> database(new RecordsDatabase(connectionName, guard));
    database->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database->m_db.setDatabaseName(path);
    // In milliseconds: a statement that finds the file locked by another connection waits up to a
    // second before it fails.
    database->m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    return finishOpening(std::move(database), false);
}

RecordsDatabase::Opened RecordsDatabase::openPostgres(const RecordsLocation &location,
                                                      const QString &connectionName,
                                                      StatementGuard *guard) {
    if (auto missing = missingDriver(QStringLiteral("QPSQL"),
                                     QT_TRANSLATE_NOOP("RecordsDatabase",
                                                       "the PostgreSQL driver for Qt is not "
                                                       "installed: install libqt6sql6-psql")))
        return {nullptr, *missing};
    std::unique_ptr<RecordsDatabase> database(new RecordsDatabase(connectionName, guard));
    QSqlDatabase &db = database->m_db;
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(location.host);
    db.setPort(location.port);
    db.setUserName(location.user);
    db.setDatabaseName(location.database);
    // The order matters, since the last of two equal options wins: options from the URL may
    // replace the keepalive settings, while the time limits come after them and stand.
    QStringList options{PostgresDeadPeer};
    if (!location.connectOptions.isEmpty())
        options << location.connectOptions;
    options << PostgresTimeLimits;
    db.setConnectOptions(options.join(u';'));
    return finishOpening(std::move(database), true);
}

RecordsDatabase::Opened RecordsDatabase::finishOpening(std::unique_ptr<RecordsDatabase> database,
                                                       bool postgres) {
    QSqlDatabase &db = database->m_db;
    if (!db.open()) {
        const QString error = db.lastError().text();
        // Only a PostgreSQL error can count as a refusal here; an SQLite file that does not open
        // is reported as unreachable whatever the message says.
        return {nullptr,
                {postgres && isRefusal(error) ? SchemaCheck::Outcome::Refused
                                              : SchemaCheck::Outcome::Unreachable,
                 error}};
    }
    // Both need the open connection. The socket is handed over before the schema check, so the
    // guard already knows it when the first guarded call begins.
    if (postgres)
        database->notePostgresSocket();
    else
        database->noteFileIdentity();
    const GuardedCall call(database->m_guard);
    const SchemaCheck check = postgres ? preparePostgresSchema(db) : prepareSQLiteSchema(db);
    // The schema's own verdict is passed on unchanged, and the connection is closed by the return.
    if (check.outcome != SchemaCheck::Outcome::Ready)
        return {nullptr, check};
    if (!postgres) {
        // The log is made by the first read, not by choosing it.
        QSqlQuery(db).exec(QStringLiteral("SELECT COUNT(*) FROM qxlink_schema"));
        // When there is no such log, this stays empty and the destructor removes nothing.
        database->m_wal = identityOf(db.databaseName() + QStringLiteral("-wal"));
    }
    return {std::move(database), check};
}

void RecordsDatabase::notePostgresSocket() {
    // The driver names the type by the struct behind libpq's PGconn.
    const QVariant handle = m_db.driver()->handle();
    // The type's name is checked because the cast below is valid only for a variant that holds
    // this pointer. Without a guard, or with another type, the connection works on and no socket
    // is passed.
    if (!m_guard ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return;
    // constData() points at the variant's content, which is itself a pointer, hence the cast to a
    // pointer to a pointer and the dereference.
    if (PGconn *connection = *static_cast<PGconn *const *>(handle.constData()))
        m_guard->setSocket(PQsocket(connection));
}

void RecordsDatabase::noteFileIdentity() {
    m_file = identityOf(m_db.databaseName());
}

bool RecordsDatabase::stillAtItsPath() const {
    // With no identity noted, as for a server, the answer is true. Otherwise a deleted file gives
    // no identity and a replaced one a different pair, and both compare unequal to the one noted.
    return !m_file || identityOf(m_db.databaseName()) == m_file;
}

// Returns false so that a caller can note the error and leave in one statement.
bool RecordsDatabase::failed(const QSqlQuery &query) {
    m_lastError = query.lastError().text();
    return false;
}

bool RecordsDatabase::insert(const QList<RecordEvent> &events) {
    const GuardedCall call(m_guard);
    if (!m_db.transaction()) {
        m_lastError = m_db.lastError().text();
        return false;
    }
    // The events and the meters' counts are committed together, so a failure in either leaves both
    // as they were.
    if (insertEach(events) && m_db.commit())
        return true;
    // A failed statement has left its message already. An empty one means that the commit failed,
    // and its error is read before the rollback can replace it.
    if (m_lastError.isEmpty())
        m_lastError = m_db.lastError().text();
    m_db.rollback();
    return false;
}

bool RecordsDatabase::insertEach(const QList<RecordEvent> &events) {
    // Cleared so that insert can tell an error of this call from one left by an earlier call.
    m_lastError.clear();
    QSqlQuery insert(m_db);
    if (!insert.prepare(InsertEvent))
        return failed(insert);
    struct Added {
        QString lastSeen;
        qint64 count = 0;
    };
    // Gathers what is new for each meter, so that its line is written once per call however many
    // events it has. The map is sorted by key, so two connections storing events of the same
    // meters update these lines in the same order and do not wait for each other crosswise.
    QMap<QByteArray, Added> added;
    for (const RecordEvent &event : events) {
        const QVariantList values = eventValues(event);
        for (int v = 0; v < values.size(); ++v)
            insert.bindValue(v, values[v]);
        if (!insert.exec())
            return failed(insert);
        // An id stored before, or earlier in this same list, adds no row. Of three events of one
        // meter with one already stored, the count grows by 2, so repeated delivery does not
        // inflate it.
        if (insert.numRowsAffected() != 1)
            continue; // stored before: counted then
        Added &meter = added[event.instrumentId];
        // Comparing the texts is enough, see timeText; the empty text of a new entry sorts before
        // any time. Events may come in any order.
        meter.lastSeen = std::max(meter.lastSeen, timeText(event.at));
        ++meter.count;
    }
    QSqlQuery count(m_db);
    // With nothing new the statement is not prepared, and the loop below has nothing to run.
    if (!added.isEmpty() && !count.prepare(CountInstrumentEvents))
        return failed(count);
    for (auto meter = added.cbegin(); meter != added.cend(); ++meter) {
        count.bindValue(0, meter.key());
        count.bindValue(1, meter->lastSeen);
        count.bindValue(2, meter->count);
        if (!count.exec())
            return failed(count);
    }
    return true;
}

// `columns` and `rest` become part of the SQL text, so they must come from this file's own
// strings; whatever a caller supplies goes through `values`.
RecordsRead<QList<RecordEvent>> RecordsDatabase::select(const QString &columns, const QString &rest,
                                                        const QVariantList &values) {
    const GuardedCall call(m_guard);
    QSqlQuery query(m_db);
    // Must be set before the statement runs. The rows are read once from first to last, so the
    // driver need not keep those already passed.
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
    // A server sends rows as it finds them: a statement that fails half-way
    // (its time limit, a lost connection) ends the rows early and says so only here.
    if (query.lastError().isValid())
        return readFailed<QList<RecordEvent>>(query);
    return {events, {}};
}

RecordsRead<QList<InstrumentSummary>> RecordsDatabase::instruments() {
    const GuardedCall call(m_guard);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT instrument_id, last_seen, event_count FROM "
                                   "qxlink_instruments ORDER BY last_seen DESC")))
        return readFailed<QList<InstrumentSummary>>(query);
    QList<InstrumentSummary> list;
    // The values are read by position, in the order of the SELECT above.
    while (query.next())
        list.append({query.value(0).toByteArray(),
                     QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs),
                     query.value(2).toLongLong()});
    // next() also returns false when a read breaks off, so without this check a shortened list
    // would pass for a complete one.
    if (query.lastError().isValid())
        return readFailed<QList<InstrumentSummary>>(query);
    return {list, {}};
}

RecordsRead<QList<RecordEvent>> RecordsDatabase::timeline(const QByteArray &instrumentId,
                                                          const std::optional<EventKey> &after,
                                                          int limit) {
    // The last event of a page is its oldest; its time and id are the `after` that continues the
    // list.
    const PageQuery page = pageQuery(instrumentId, after, limit, true);
    return select(EventColumns, page.rest, page.values);
}

RecordsRead<RecordEvent> RecordsDatabase::event(const QUuid &id) {
    const auto found =
        select(EventColumnsWithPayload, QStringLiteral("WHERE id = ?"), {idText(id)});
    // An error and a missing event both come back as an error text, so a caller that finds the
    // result ok has a real event.
    if (!found.ok())
        return {{}, found.error};
    if (found.value.isEmpty())
        return {{}, QCoreApplication::translate("RecordsDatabase", "No such event.")};
    return {found.value.first(), {}};
}

RecordsRead<QList<RecordEvent>> RecordsDatabase::history(const QByteArray &instrumentId,
                                                         const std::optional<EventKey> &after,
                                                         int limit) {
    // Oldest first, so here `after` is the newest event read so far. The payloads are included,
    // which makes `limit` the bound on how much is held in memory at a time.
    const PageQuery page = pageQuery(instrumentId, after, limit, false);
    return select(EventColumnsWithPayload, page.rest, page.values);
}
