// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records_database.h"
#include "records_journal.h"
#include "records_pending.h"
#include "statement_guard.h"

#include <QObject>
#include <QTimer>
#include <memory>

// The records store's side on its own thread: owns the connection, writes
// each event in one transaction, keeps what cannot be delivered in the local
// queue and delivers it when the database is back.
class RecordsWorker : public QObject {
    Q_OBJECT
public:
    RecordsWorker(RecordsLocation location, int retryMs, std::shared_ptr<PendingEvents> pending,
                  std::shared_ptr<StatementGuard> guard);
    ~RecordsWorker() override;

    // Opens the database and delivers whatever an earlier run left queued.
    void start();
    void write(const RecordEvent &event);
    // Closes the connection, on the worker's thread, before it ends.
    void stop();
    // The watchdog has put events the database did not take in time in the
    // local queue and said `message`: they are delivered once it answers.
    void overdue(const QString &message);

    // For the reads; null while the database cannot be used.
    RecordsDatabase *target();
    // Why the database cannot be used; empty while it can.
    QString problem() const { return m_problem; }

signals:
    // Once per outage: the database could not take an event or cannot be reached;
    // again should the outage turn out lasting, or the local queue fail too.
    void unavailable(const QString &message);
    // Every queued event has been delivered after an outage.
    void restored();

private:
    bool openTarget();
    // A records file deleted or replaced since it was opened takes no more
    // events: the connection to it is closed, and the next use opens the path anew.
    void dropMovedFile();
    // `lasting`: nothing changes until someone puts it right; no more attempts.
    void markDown(const QString &message, bool lasting = false);
    void queue(const RecordEvent &event);
    // Moves queued events into the database; false when the database failed.
    bool deliverQueued();
    void retry();

    RecordsLocation m_location;
    QString m_connectionName;
    std::unique_ptr<RecordsDatabase> m_target;
    RecordsJournal m_queue;
    std::shared_ptr<PendingEvents> m_pending;
    std::shared_ptr<StatementGuard> m_guard;
    QList<RecordEvent> m_unsaved; // when even the local queue refuses them
    QTimer m_retry;
    QString m_problem; // while the database cannot be used
    bool m_lasting = false;
    bool m_queueMayHoldEvents = true; // until a delivery finds it empty
};
