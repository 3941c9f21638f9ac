// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_pending.h"

#include <QSet>
#include <algorithm>

namespace {
// Keeps the events handed over and not yet settled in one list, which the public methods touch
// only with the mutex held. Each entry carries a clock started by add(), which olderThan()
// compares with an age; settle() removes entries by id and wakes the waiters once the list is
// empty. eventsWhere() takes no lock itself, so its callers must hold the mutex while it copies
// events out.
QList<RecordEvent> eventsWhere(const auto &pending, auto keep) {
    QList<RecordEvent> events;
    for (const auto &entry : pending)
        if (keep(entry))
            events << entry.event;
    return events;
}
} // namespace

void PendingEvents::add(const RecordEvent &event) {
    const QMutexLocker locker(&m_mutex);
    m_events.append({event, {}});
    m_events.last().since.start();
}

void PendingEvents::settle(const QList<QUuid> &ids) {
    const QSet<QUuid> settled(ids.begin(), ids.end());
    const QMutexLocker locker(&m_mutex);
    m_events.removeIf([&](const Pending &entry) { return settled.contains(entry.event.id); });
    if (m_events.isEmpty())
        m_settled.wakeAll();
}

bool PendingEvents::isPending(const QUuid &id) {
    const QMutexLocker locker(&m_mutex);
    return std::any_of(m_events.begin(), m_events.end(),
                       [&](const Pending &entry) { return entry.event.id == id; });
}

QList<RecordEvent> PendingEvents::waitUntilSettled(QDeadlineTimer deadline) {
    QMutexLocker locker(&m_mutex);
    // A wake-up alone proves nothing, as another event may have been added before the mutex was
    // regained, so the list is checked again. wait() returns false at the deadline, which ends the
    // loop.
    while (!m_events.isEmpty() && m_settled.wait(&m_mutex, deadline)) {
    }
    return eventsWhere(m_events, [](const Pending &) { return true; });
}

QList<RecordEvent> PendingEvents::olderThan(std::chrono::milliseconds age) {
    const QMutexLocker locker(&m_mutex);
    return eventsWhere(m_events, [age](const Pending &entry) {
        return std::chrono::milliseconds(entry.since.elapsed()) >= age;
    });
}
