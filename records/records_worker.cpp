// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_worker.h"

#include <QCoreApplication>

namespace {
// Events handed to the database per insert when the local queue is delivered: 450 queued events go
// in as 200, 200 and 50.
constexpr int DeliveryBatch = 200;

// A reason to go inside brackets: without its final full stop.
QString reason(const QString &why) {
    // Trimmed first, so that a line break after the full stop does not hide it: "timed out.\n"
    // becomes "timed out".
    QString text = why.trimmed();
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString unavailableText(const QString &where, const QString &why) {
    return QCoreApplication::translate(
               "RecordsWorker", "Records database %1 unavailable (%2); events are kept on this PC "
                                "and sent when it is back.")
        .arg(where, reason(why));
}

QString keptUntilRestart(const QString &queue) {
    return QCoreApplication::translate("RecordsWorker",
                                       "Events are kept in %1 and sent once this is put right "
                                       "and QXLink is started again.")
        .arg(queue);
}

QString lastingText(const QString &where, const QString &why, const QString &queue) {
    return QCoreApplication::translate("RecordsWorker", "Records database %1 cannot be used (%2).")
               .arg(where, reason(why)) +
           u' ' + keptUntilRestart(queue);
}

QList<QUuid> idsOf(const QList<RecordEvent> &events) {
    QList<QUuid> ids;
    for (const RecordEvent &event : events)
        ids << event.id;
    return ids;
}
} // namespace

// The connection name holds this object's address in hex, so two workers alive together never
// share one. `m_queue` reads its path from `m_location`, not from the parameter, which has been
// moved from by then; this relies on `m_location` being declared first. The timer is a child of
// the worker and so moves with it to another thread.
RecordsWorker::RecordsWorker(RecordsLocation location, int retryMs,
                             std::shared_ptr<PendingEvents> pending,
                             std::shared_ptr<StatementGuard> guard)
    : m_location(std::move(location)),
      m_connectionName(QStringLiteral("qxlink-records-%1").arg(quintptr(this), 0, 16)),
      m_queue(m_location.queuePath), m_pending(std::move(pending)), m_guard(std::move(guard)),
      m_retry(this) {
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &RecordsWorker::retry);
}

RecordsWorker::~RecordsWorker() = default;

// The local queue is read even before anything is written in this run, because
// `m_queueMayHoldEvents` starts out true. A failure needs no handling here: `openTarget()` and
// `deliverQueued()` have called `markDown()` by then.
void RecordsWorker::start() {
    if (openTarget())
        deliverQueued();
}

// Runs on the worker's thread because a QTimer can only be stopped from the thread it lives in.
void RecordsWorker::stop() {
    m_retry.stop();
    m_target.reset();
}

void RecordsWorker::overdue(const QString &message) {
    // Set before the early return: during an outage already reported, the next delivery must still
    // read the queue for these events.
    m_queueMayHoldEvents = true;
    if (!m_problem.isEmpty())
        return;
    // Shown already; the retry delivers the queue and says when it is back.
    m_problem = message;
    // From here on `write()` sends events straight to the queue, until `retry()` has delivered it
    // and cleared `m_problem`. After a lasting failure the timer stays off.
    if (!m_lasting && !m_retry.isActive())
        m_retry.start();
}

void RecordsWorker::dropMovedFile() {
    if (m_target && !m_target->stillAtItsPath())
        m_target.reset();
}

// While a problem is recorded no connection is opened here; that is left to the retry timer, so a
// read does not wait on another attempt. A connection that is still open is handed out even then,
// since `overdue()` leaves it in place.
RecordsDatabase *RecordsWorker::target() {
    dropMovedFile();
    if (m_problem.isEmpty() && !m_target)
        openTarget();
    return m_target.get();
}

// True means `m_target` is set. False means `markDown()` has recorded the failure, so callers do
// not report it again.
bool RecordsWorker::openTarget() {
    if (m_target)
        return true;
    RecordsDatabase::Opened opened;
    switch (m_location.kind) {
    case RecordsLocation::Kind::SQLite:
        opened =
            RecordsDatabase::openSQLite(m_location.sqlitePath, m_connectionName, m_guard.get());
        break;
    case RecordsLocation::Kind::PostgreSQL:
        opened = RecordsDatabase::openPostgres(m_location, m_connectionName, m_guard.get());
        break;
    case RecordsLocation::Kind::Invalid:
        // Lasting, as another attempt would meet the same unusable location.
        markDown(m_location.problem + u' ' + keptUntilRestart(m_location.queuePath), true);
        return false;
    }
    if (opened.database) {
        m_target = std::move(opened.database);
        return true;
    }
    // Only a refused schema ends the attempts. A foreign one, like an unreachable database, leaves
    // the retry timer running.
    switch (opened.check.outcome) {
    case SchemaCheck::Outcome::Foreign:
        markDown(
            opened.check.message +
            QCoreApplication::translate("RecordsWorker", " Events are kept on this PC meanwhile."));
        break;
    case SchemaCheck::Outcome::Refused:
        markDown(lastingText(m_location.describe(), opened.check.message, m_location.queuePath),
                 true);
        break;
    default:
        markDown(unavailableText(m_location.describe(), opened.check.message));
        break;
    }
    return false;
}

// Closes the connection and reports once per outage. A first passing failure starts the timer and
// emits; a second finds `m_problem` filled and stays silent; a lasting one after that stops the
// timer and emits once more.
void RecordsWorker::markDown(const QString &message, bool lasting) {
    m_target.reset();
    // Taken before `m_lasting` is updated on the next line; afterwards it could never be true.
    const bool worse = lasting && !m_lasting;
    // Nothing clears this again: once lasting, the state holds for the worker's lifetime.
    m_lasting = m_lasting || lasting;
    if (m_lasting)
        m_retry.stop();
    else if (!m_retry.isActive())
        m_retry.start();
    if (!m_problem.isEmpty() && !worse)
        return;
    m_problem = message;
    emit unavailable(message);
}

void RecordsWorker::write(const RecordEvent &event) {
    // The watchdog queued it meanwhile: the database had kept it waiting too long.
    if (!m_pending->isPending(event.id))
        return;
    dropMovedFile();
    // The order matters: during an outage the database is not touched at all, and otherwise older
    // queued events are delivered before this one. If either call fails, the event falls through
    // to the local queue.
    if (m_problem.isEmpty() && openTarget() && deliverQueued()) {
        if (m_target->insert({event})) {
            m_pending->settle({event.id});
            return;
        }
        // The error text is fetched before the call runs, because `markDown()` destroys
        // `m_target`.
        markDown(unavailableText(m_location.describe(), m_target->lastError()));
    }
    queue(event);
}

void RecordsWorker::queue(const RecordEvent &event) {
    if (!m_pending->isPending(event.id))
        return; // the watchdog queued it while the database kept this thread waiting
    // The event is settled only once the file has it. If the append fails, it stays pending and is
    // held in `m_unsaved` until `deliverQueued()` inserts it.
    const std::optional<QString> error = m_queue.append({event});
    if (!error) {
        m_queueMayHoldEvents = true;
        m_pending->settle({event.id});
        return;
    }
    m_unsaved << event;
    // Only the first event held in memory is reported; a second and third add to the list
    // silently.
    if (m_unsaved.size() == 1)
        emit unavailable(
            QCoreApplication::translate("RecordsWorker",
                                        "The records queue %1 cannot be written either (%2); "
                                        "events are held in memory until the database is back.")
                .arg(m_queue.path(), *error));
}

// Needs an open `m_target`, so callers run `openTarget()` first. Events held in memory go before
// those in the queue file.
bool RecordsWorker::deliverQueued() {
    if (!m_unsaved.isEmpty()) {
        if (!m_target->insert(m_unsaved)) {
            markDown(unavailableText(m_location.describe(), m_target->lastError()));
            return false;
        }
        m_pending->settle(idsOf(m_unsaved));
        m_unsaved.clear();
    }
    if (!m_queueMayHoldEvents)
        return true;
    // A queue that cannot be read keeps its events for later; the database
    // takes new ones meanwhile.
    const auto queued = m_queue.read();
    // `m_queueMayHoldEvents` stays true here, so the next delivery reads the file again.
    if (!queued.ok())
        return true;
    // Nothing leaves the queue until every batch is in. If the second batch of 450 events fails,
    // the file still holds all 450 for the next attempt.
    for (qsizetype first = 0; first < queued.value.size(); first += DeliveryBatch)
        if (!m_target->insert(queued.value.mid(first, DeliveryBatch))) {
            markDown(unavailableText(m_location.describe(), m_target->lastError()));
            return false;
        }
    // Should this fail, the events are delivered again later and skipped by their ids.
    m_queue.remove(idsOf(queued.value));
    m_queueMayHoldEvents = false;
    return true;
}

// The timer repeats, so a failed attempt needs no rearming; `markDown()` stops it if the failure
// is lasting.
void RecordsWorker::retry() {
    if (!openTarget() || !deliverQueued())
        return;
    m_retry.stop();
    if (!m_problem.isEmpty()) {
        // Cleared before the signal, so that a slot asking `problem()` finds it empty.
        m_problem.clear();
        emit restored();
    }
}
