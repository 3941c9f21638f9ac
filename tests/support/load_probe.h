// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process_load.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

// How much slower than the normal build the code under test runs: a sanitizer
// build sets QXLINK_TIMING_SLACK (its checks make every pass several times
// slower), and time and CPU bounds grow by that factor. The normal build is
// held to the bounds as they are written.
inline int timingSlack() {
    return qBound(1, qEnvironmentVariableIntValue("QXLINK_TIMING_SLACK"), 20);
}

// How long the calling thread has waited, runnable, for a CPU: the machine's
// share of a stall. 0 where the kernel keeps no scheduler statistics.
inline qint64 waitedForCpuMs() {
    std::FILE *file = std::fopen("/proc/thread-self/schedstat", "r");
    long long runningNs = 0, waitingNs = 0;
    if (file) {
        if (std::fscanf(file, "%lld %lld", &runningNs, &waitingNs) != 2)
            waitingNs = 0;
        std::fclose(file);
    }
    return waitingNs / 1000000;
}

// From its construction on: the longest wait of a 10 ms timer, which is how
// long the event loop was kept from the user, with how much of it the thread
// waited for a CPU held by other processes; and the share of a core used.
class LoadProbe {
public:
    LoadProbe() {
        m_tick.setInterval(10);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 stall = m_sinceTick.restart();
            const qint64 waited = waitedForCpuMs();
            if (stall > m_longest) {
                m_longest = stall;
                m_longestWaitedForCpu = waited - m_waitedAtTick;
            }
            m_waitedAtTick = waited;
        });
        m_wall.start();
        m_sinceTick.start();
        m_cpuAtStart = cpuSeconds();
        m_waitedAtTick = waitedForCpuMs();
        m_tick.start();
    }
    qint64 longestStallMs() const { return qMax(m_longest, m_sinceTick.elapsed()); }
    qint64 longestStallWaitedForCpuMs() const { return m_longestWaitedForCpu; }
    double cpuPercent() const {
        return 100.0 * (cpuSeconds() - m_cpuAtStart) / qMax(0.001, m_wall.elapsed() / 1000.0);
    }

private:
    QTimer m_tick;
    QElapsedTimer m_wall, m_sinceTick;
    qint64 m_longest = 0;
    qint64 m_longestWaitedForCpu = 0;
    qint64 m_waitedAtTick = 0;
    double m_cpuAtStart = 0;
};
