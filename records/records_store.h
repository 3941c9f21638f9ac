// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_location.h"
#include "records_reads.h"

#include <QDeadlineTimer>
#include <QFuture>
#include <QObject>
#include <QThread>
#include <chrono>
#include <memory>
#include <optional>

class PendingEvents;
class RecordsWatchdog;
class RecordsWorker;
class StatementGuard;

// The instrument records store as the windows see it. Every call returns at
// once: the database work runs on the store's own thread, and reads answer
// through futures (whenAnswered() hands the result to the user-interface
// thread). A database that is down never holds up the
// caller: the store reports it once, keeps events in a local queue and
// delivers them when it is back. Every statement has a time limit, and
// every event a deadline on this side: an event the database has not taken
// within `writeDeadline` goes to the local queue, and the problem is shown.
class RecordsStore : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultRetryMs = 5000;
    // Beyond the server's own limits (5 s a statement, 5 s to connect), so
    // that a server that answers slowly still says why itself.
    static constexpr std::chrono::milliseconds DefaultWriteDeadline{8000};
    // Events a page of a meter's timeline or history holds unless asked otherwise.
    static constexpr int DefaultPage = 500;

    explicit RecordsStore(const RecordsLocation &location, int retryMs = DefaultRetryMs,
                          std::chrono::milliseconds writeDeadline = DefaultWriteDeadline,
                          QObject *parent = nullptr);
    // Writes or queues every event recorded so far, then closes the database.
    ~RecordsStore() override;

    void record(const RecordEvent &event);

    QFuture<RecordsRead<QList<InstrumentSummary>>> instruments();
    // A page of one instrument's events, newest first, without payloads:
    // the newest, or those older than `after` (the last event of the page before).
    QFuture<RecordsRead<QList<RecordEvent>>>
    timeline(const QByteArray &instrumentId, const std::optional<EventKey> &after = std::nullopt,
             int limit = DefaultPage);
    // One event with its payload.
    QFuture<RecordsRead<RecordEvent>> event(const QUuid &id);
    // A page of one instrument's history, oldest first, with payloads: the
    // oldest, or those newer than `after`.
    QFuture<RecordsRead<QList<RecordEvent>>>
    history(const QByteArray &instrumentId, const std::optional<EventKey> &after = std::nullopt,
            int limit = DefaultPage);
    // Finishes once every call made before it has been carried out.
    QFuture<void> sync();

    // For quitting: waits until every event recorded so far is in the
    // database or the local queue, or `deadline` passes, then puts what is
    // still held up in the local queue itself. Nothing once every event is
    // kept; otherwise why some are not.
    std::optional<QString> keepPending(QDeadlineTimer deadline);

signals:
    // The database cannot be used; events are queued. Stands until restored().
    void unavailable(const QString &message);
    // The database is back and the queued events are delivered.
    void restored();

private:
    template <typename T, typename Job> QFuture<T> ask(Job job);

    void reportOverdue(std::chrono::milliseconds deadline);

    QString m_queuePath;
    QString m_where;
    std::shared_ptr<PendingEvents> m_pending;
    std::shared_ptr<StatementGuard> m_guard;
    QThread m_thread;
    RecordsWorker *m_worker;
    std::unique_ptr<RecordsWatchdog> m_watchdog;
};
