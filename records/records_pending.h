// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <chrono>

// The events handed to the records store and not yet kept anywhere on disk.
// Shared by the store's thread, which settles each one once it is in the
// database or the local queue, and the user-interface thread, which on
// quitting queues itself what a slow database still holds up.
class PendingEvents {
public:
    void add(const RecordEvent &event);
    void settle(const QList<QUuid> &ids);
    bool isPending(const QUuid &id);
    // Waits until nothing is pending or `deadline` passes; what is pending then.
    QList<RecordEvent> waitUntilSettled(QDeadlineTimer deadline);
    // The events handed over at least `age` ago and still pending.
    QList<RecordEvent> olderThan(std::chrono::milliseconds age);

private:
    struct Pending {
        RecordEvent event;
        QElapsedTimer since;
    };
    QMutex m_mutex;
    QWaitCondition m_settled;
    QList<Pending> m_events;
};
