// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

// The events handed to the records store and not yet kept anywhere on disk.
// Shared by the store's thread, which settles each one once it is in the
// database or the local queue, and the user-interface thread, which on
// quitting queues itself what a slow database still holds up.
class PendingEvents {
public:
    void add(const RecordEvent &event);
    void settle(const QList<QUuid> &ids);
    // Waits until nothing is pending or `deadline` passes; what is pending then.
    QList<RecordEvent> waitUntilSettled(QDeadlineTimer deadline);

private:
    QMutex m_mutex;
    QWaitCondition m_settled;
    QList<RecordEvent> m_events;
};
