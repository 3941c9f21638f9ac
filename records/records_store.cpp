// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_store.h"

#include "records_journal.h"
#include "records_pending.h"
#include "records_watchdog.h"
#include "records_worker.h"
#include "statement_guard.h"

#include <QCoreApplication>
#include <QPromise>
#include <memory>

namespace {
// Runs `read` on the database, or says why it cannot.
template <typename Read> auto readFrom(RecordsWorker &worker, Read read) {
    using Result = decltype(read(std::declval<RecordsDatabase &>()));
    if (RecordsDatabase *database = worker.target())
        return read(*database);
    const QString problem = worker.problem();
    // The value stays default and the error must not be empty, because RecordsRead::ok() takes an
    // empty error for success; hence the general text when the worker names no problem.
    return Result{{},
                  problem.isEmpty() ? QCoreApplication::translate(
                                          "RecordsStore", "The records database is unavailable.")
                                    : problem};
}
} // namespace

RecordsStore::RecordsStore(const RecordsLocation &location, int retryMs,
                           std::chrono::milliseconds writeDeadline, QObject *parent)
    : QObject(parent), m_queuePath(location.queuePath), m_where(location.describe()),
      m_pending(std::make_shared<PendingEvents>()), m_guard(std::make_shared<StatementGuard>()),
      m_worker(new RecordsWorker(location, retryMs, m_pending, m_guard)) {
    m_thread.setObjectName(QStringLiteral("QXLink records"));
    // An object with a parent cannot move to another thread, so the worker is created without one
    // and the destructor deletes it.
    m_worker->moveToThread(&m_thread);
    // Connected before the thread starts, so that no early report is missed.
    connect(m_worker, &RecordsWorker::unavailable, this, &RecordsStore::unavailable);
    connect(m_worker, &RecordsWorker::restored, this, &RecordsStore::restored);
    m_thread.start();
    // Posted before any other call, so start() runs on the worker's thread ahead of whatever
    // record() or ask() posts later.
    QMetaObject::invokeMethod(m_worker, &RecordsWorker::start, Qt::QueuedConnection);
    // The callback runs on the watchdog's own thread, so it only posts reportOverdue() to this
    // object's thread, where the signal is then emitted.
    m_watchdog = std::make_unique<RecordsWatchdog>(
        m_pending, m_guard, m_queuePath, writeDeadline, [this, writeDeadline] {
            QMetaObject::invokeMethod(
                this, [this, writeDeadline] { reportOverdue(writeDeadline); },
                Qt::QueuedConnection);
        });
}

void RecordsStore::reportOverdue(std::chrono::milliseconds deadline) {
    // Dividing by 1000.0 keeps fractions: 8000 ms shows as 8 s and 2500 ms as 2.5 s.
    const QString message =
        tr("Records database %1 did not answer within %2 s; events are kept on this PC and "
           "sent when it is back.")
            .arg(m_where)
            .arg(deadline.count() / 1000.0);
    // The worker hears of it once it is free again, which may take a while if a call holds it up;
    // the signal below does not wait for that.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, message] { worker->overdue(message); }, Qt::QueuedConnection);
    emit unavailable(message);
}

RecordsStore::~RecordsStore() {
    // Queued after every call made so far, so nothing recorded is dropped. The
    // thread quits only once that has run: a thread that quits from inside a
    // posted call may delete its event dispatcher while the poster is still
    // waking it up, and Qt 6.4 then crashes in the poster. The watchdog
    // watches until then: a call a silent server holds up is ended.
    m_watchdog->closing();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->stop(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // Joins the watchdog's thread. With the records thread already finished, nothing else is
    // running on the worker when it is deleted.
    m_watchdog.reset();
    delete m_worker;
}

// Posts `job` to the worker's thread and returns a future for its result. The posted call shares
// ownership of the promise, which so outlives this function; if the call is discarded without
// running, destroying the promise cancels the future instead of leaving it waiting.
template <typename T, typename Job> QFuture<T> RecordsStore::ask(Job job) {
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    QMetaObject::invokeMethod(
        m_worker,
        [promise, job = std::move(job), worker = m_worker] {
            if constexpr (std::is_void_v<T>)
                job(*worker);
            else
                promise->addResult(job(*worker));
            promise->finish();
        },
        Qt::QueuedConnection);
    return future;
}

void RecordsStore::record(const RecordEvent &event) {
    // Has to come before the post: the worker could otherwise settle the event before it was
    // listed, and the entry added afterwards would stay pending.
    m_pending->add(event);
    QMetaObject::invokeMethod(
        m_worker, [event, worker = m_worker] { worker->write(event); }, Qt::QueuedConnection);
}

QFuture<RecordsRead<QList<InstrumentSummary>>> RecordsStore::instruments() {
    return ask<RecordsRead<QList<InstrumentSummary>>>([](RecordsWorker &worker) {
        return readFrom(worker, [](RecordsDatabase &db) { return db.instruments(); });
    });
}

QFuture<RecordsRead<QList<RecordEvent>>>
RecordsStore::timeline(const QByteArray &instrumentId, const std::optional<EventKey> &after,
                       int limit) {
    // The job runs after this function has returned, so it copies the arguments. The inner lambda
    // may use references, as readFrom() calls it at once.
    return ask<RecordsRead<QList<RecordEvent>>>([=](RecordsWorker &worker) {
        return readFrom(
            worker, [&](RecordsDatabase &db) { return db.timeline(instrumentId, after, limit); });
    });
}

QFuture<RecordsRead<RecordEvent>> RecordsStore::event(const QUuid &id) {
    return ask<RecordsRead<RecordEvent>>([id](RecordsWorker &worker) {
        return readFrom(worker, [&](RecordsDatabase &db) { return db.event(id); });
    });
}

QFuture<RecordsRead<QList<RecordEvent>>> RecordsStore::history(const QByteArray &instrumentId,
                                                               const std::optional<EventKey> &after,
                                                               int limit) {
    return ask<RecordsRead<QList<RecordEvent>>>([=](RecordsWorker &worker) {
        return readFrom(
            worker, [&](RecordsDatabase &db) { return db.history(instrumentId, after, limit); });
    });
}

QFuture<void> RecordsStore::sync() {
    // An empty job is enough, because posted calls run in order: its future finishes after the
    // jobs posted before it.
    return ask<void>([](RecordsWorker &) {});
}

std::optional<QString> RecordsStore::keepPending(QDeadlineTimer deadline) {
    // Blocks the calling thread until the list is empty or the deadline passes.
    const QList<RecordEvent> heldUp = m_pending->waitUntilSettled(deadline);
    if (heldUp.isEmpty())
        return std::nullopt;
    // The store's thread may queue some of them too: delivered, they are stored once by their ids.
    if (std::optional<QString> error = RecordsJournal(m_queuePath).append(heldUp))
        return error;
    // Settles only after the append has succeeded, so on an error the events stay pending. The ids
    // come from the copied list, so an event recorded meanwhile is not marked as kept.
    QList<QUuid> ids;
    for (const RecordEvent &event : heldUp)
        ids << event.id;
    m_pending->settle(ids);
    return std::nullopt;
}
