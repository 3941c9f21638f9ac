// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_pending.h"

#include <QSet>

void PendingEvents::add(const RecordEvent &event) {
    const QMutexLocker locker(&m_mutex);
    m_events << event;
}

void PendingEvents::settle(const QList<QUuid> &ids) {
    const QSet<QUuid> settled(ids.begin(), ids.end());
    const QMutexLocker locker(&m_mutex);
    m_events.removeIf([&](const RecordEvent &event) { return settled.contains(event.id); });
    if (m_events.isEmpty())
        m_settled.wakeAll();
}

QList<RecordEvent> PendingEvents::waitUntilSettled(QDeadlineTimer deadline) {
    QMutexLocker locker(&m_mutex);
    while (!m_events.isEmpty() && m_settled.wait(&m_mutex, deadline)) {
    }
    return m_events;
}
