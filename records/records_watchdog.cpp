// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_watchdog.h"

#include "records_journal.h"
#include "records_pending.h"
#include "statement_guard.h"

RecordsWatchdog::RecordsWatchdog(std::shared_ptr<PendingEvents> pending,
                                 std::shared_ptr<StatementGuard> guard, QString queuePath,
                                 std::chrono::milliseconds deadline, std::function<void()> overdue)
    : m_pending(std::move(pending)), m_guard(std::move(guard)), m_queuePath(std::move(queuePath)),
      m_deadline(deadline), m_overdue(std::move(overdue)), m_thread([this] { watch(); }) {}

RecordsWatchdog::~RecordsWatchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

namespace {
// While the store closes, a call running this long is given up: what it
// holds goes to the local queue, and quitting waits no longer on a server.
constexpr std::chrono::milliseconds ClosingLimit(500);
} // namespace

void RecordsWatchdog::closing() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
}

void RecordsWatchdog::watch() {
    // Looking a few times per deadline keeps an event's wait within a quarter
    // of it beyond the deadline.
    const auto period = std::max(m_deadline / 4, std::chrono::milliseconds(20));
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, m_closing ? ClosingLimit / 5 : period);
        if (m_stopping)
            return;
        const auto limit = m_closing ? std::min(ClosingLimit, m_deadline) : m_deadline;
        lock.unlock();
        check(limit);
        lock.lock();
    }
}

void RecordsWatchdog::check(std::chrono::milliseconds callLimit) {
    queueOverdue();
    // After the queueing: the call then fails with its events already kept,
    // and the records thread does not queue them a second time.
    m_guard->interruptIfStuck(callLimit);
}

void RecordsWatchdog::queueOverdue() {
    const QList<RecordEvent> overdue = m_pending->olderThan(m_deadline);
    if (overdue.isEmpty())
        return;
    if (RecordsJournal(m_queuePath).append(overdue))
        return; // still pending: the records thread or quitting keeps trying
    QList<QUuid> ids;
    for (const RecordEvent &event : overdue)
        ids << event.id;
    m_pending->settle(ids);
    m_overdue();
}
