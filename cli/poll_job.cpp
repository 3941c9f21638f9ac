// SPDX-License-Identifier: GPL-3.0-or-later
#include "poll_job.h"

#include "reading_poll.h"
#include "stop_signals.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

PollJob::Outcome PollJob::run(const Reading &reading) {
    StopSignals stopSignals;
    Outcome outcome;
    QEventLoop wait;
    QTimer due;
    due.setSingleShot(true);
    due.setTimerType(Qt::PreciseTimer);
    QObject::connect(&due, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&stopSignals, &StopSignals::stopAsked, &wait, [&](int signal) {
        outcome.stopSignal = signal;
        wait.quit();
    });
    // Polls keep to the schedule of the first; one that is late (a slow
    // exchange) starts a new schedule rather than a burst of polls.
    QElapsedTimer clock;
    clock.start();
    qint64 nextDueMs = 0;
    while (outcome.stopSignal == 0) {
        const PolledReading polled = pollReading(m_exchange);
        if (polled.failure) {
            outcome.failure = polled.failure;
            break;
        }
        reading(m_clock(), polled.value);
        if (++outcome.readings == m_count)
            break;
        nextDueMs = qMax(nextDueMs + m_interval.count(), clock.elapsed());
        if (outcome.stopSignal == 0 && nextDueMs > clock.elapsed()) {
            due.start(int(nextDueMs - clock.elapsed()));
            wait.exec();
        }
    }
    return outcome;
}
