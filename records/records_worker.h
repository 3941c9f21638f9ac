// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records_database.h"

#include <QObject>
#include <QTimer>
#include <memory>

// The records store's side on its own thread: owns the connections, writes
// each event in one transaction, keeps what cannot be delivered in the local
// queue and delivers it when the database is back.
class RecordsWorker : public QObject {
    Q_OBJECT
public:
    RecordsWorker(RecordsLocation location, int retryMs);
    ~RecordsWorker() override;

    // Opens the database and delivers whatever an earlier run left queued.
    void start();
    void write(const RecordEvent &event);
    // Closes the connections, on the worker's thread, before it ends.
    void stop();

    // For the reads; null while the database cannot be used.
    RecordsDatabase *target();

signals:
    // Once per outage: the database could not take an event or cannot be reached;
    // once more should the local queue fail too.
    void unavailable(const QString &message);
    // Every queued event has been delivered after an outage.
    void restored();

private:
    bool openTarget();
    bool openQueue();
    void markDown(const QString &message);
    // Moves queued events into the database; false when the database failed.
    bool deliverQueued();
    void retry();

    RecordsLocation m_location;
    QString m_namePrefix;
    std::unique_ptr<RecordsDatabase> m_target;
    std::unique_ptr<RecordsDatabase> m_queue;
    QList<RecordEvent> m_unsaved; // when even the local queue refuses them
    QTimer m_retry;
    bool m_down = false;
    bool m_queueMayHoldEvents = true; // until a delivery finds it empty
};
