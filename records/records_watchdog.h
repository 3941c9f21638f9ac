// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class PendingEvents;
class StatementGuard;

// Watches the records thread from a thread of its own: an event that has
// waited `deadline` for the database goes to the local queue from here, and
// a database call stuck that long is interrupted. Nothing recorded then waits
// on a server that stopped answering, whatever the server's own limits.
class RecordsWatchdog {
public:
    // `overdue` is called from the watchdog's thread once it has queued events.
    RecordsWatchdog(std::shared_ptr<PendingEvents> pending, std::shared_ptr<StatementGuard> guard,
                    QString queuePath, std::chrono::milliseconds deadline,
                    std::function<void()> overdue);
    ~RecordsWatchdog();
    RecordsWatchdog(const RecordsWatchdog &) = delete;
    RecordsWatchdog &operator=(const RecordsWatchdog &) = delete;

    // The store is closing: a call held up half a second is ended at once
    // rather than at the deadline.
    void closing();

private:
    void watch();
    void check(std::chrono::milliseconds callLimit);
    void queueOverdue();

    std::shared_ptr<PendingEvents> m_pending;
    std::shared_ptr<StatementGuard> m_guard;
    QString m_queuePath;
    std::chrono::milliseconds m_deadline;
    std::function<void()> m_overdue;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_closing = false;
    std::thread m_thread;
};
