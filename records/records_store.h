// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_location.h"
#include "records_reads.h"

#include <QDeadlineTimer>
#include <QFuture>
#include <QObject>
#include <QThread>
#include <memory>
#include <optional>

class PendingEvents;
class RecordsWorker;

// The instrument records store as the windows see it. Every call returns at
// once: the database work runs on the store's own thread, and reads answer
// through futures (whenAnswered() hands the result to the user-interface
// thread). A database that is down never holds up the
// caller: the store reports it once, keeps events in a local queue and
// delivers them when it is back. Every statement has a time limit.
class RecordsStore : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultRetryMs = 5000;

    explicit RecordsStore(const RecordsLocation &location, int retryMs = DefaultRetryMs,
                          QObject *parent = nullptr);
    // Writes or queues every event recorded so far, then closes the database.
    ~RecordsStore() override;

    void record(const RecordEvent &event);

    QFuture<RecordsRead<QList<InstrumentSummary>>> instruments();
    // One instrument's events, newest first, without payloads.
    QFuture<RecordsRead<QList<RecordEvent>>> timeline(const QByteArray &instrumentId);
    // One event with its payload.
    QFuture<RecordsRead<RecordEvent>> event(const QUuid &id);
    // One instrument's history, oldest first, as CSV (RFC 4180).
    QFuture<RecordsRead<QByteArray>> exportCsv(const QByteArray &instrumentId);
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

    QString m_queuePath;
    std::shared_ptr<PendingEvents> m_pending;
    QThread m_thread;
    RecordsWorker *m_worker;
};
