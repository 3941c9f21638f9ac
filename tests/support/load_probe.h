// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "process_load.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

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

// From its construction until stop(): how long the event loop was kept from
// the user, seen as the longest gap between two ticks of a precise timer of
// `intervalMs`, with how much of that gap the thread waited for a CPU held by
// other processes; and the share of a core this process used.
class LoadProbe {
public:
    explicit LoadProbe(int intervalMs = 10) : m_intervalMs(intervalMs) {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { tick(); });
        m_wall.start();
        m_sinceTick.start();
        m_cpuAtStart = cpuSeconds();
        m_waitedAtTick = waitedForCpuMs();
        m_tick.start(intervalMs);
    }
    // Ends the sampling: the figures keep what was seen until now.
    void stop() {
        if (!m_tick.isActive())
            return;
        tick();
        m_tick.stop();
        m_cpuSeconds = cpuSeconds() - m_cpuAtStart;
        m_wallSeconds = m_wall.elapsed() / 1000.0;
    }

    // The longest gap between two ticks, in milliseconds.
    qint64 longestGapMs() const { return longestGapNs() / 1000000; }
    // How much of that gap the thread stood ready while other processes held every CPU.
    qint64 longestGapWaitedForCpuMs() const { return m_longestWaitedForCpuMs; }
    // The longest gap less the machine's share: what the program itself cost the user.
    qint64 longestStallMs() const { return longestGapMs() - m_longestWaitedForCpuMs; }
    // How much later than its interval the timer came at worst, in milliseconds.
    double longestLateMs() const { return double(longestGapNs()) / 1e6 - m_intervalMs; }
    // CPU seconds per wall second: 1.0 is one core busy throughout.
    double coreShare() const {
        const double cpu = running() ? cpuSeconds() - m_cpuAtStart : m_cpuSeconds;
        const double wall = running() ? m_wall.elapsed() / 1000.0 : m_wallSeconds;
        return cpu / qMax(0.001, wall);
    }

private:
    bool running() const { return m_tick.isActive(); }
    // A gap still open counts as much as a closed one.
    qint64 longestGapNs() const {
        return qMax(m_longestNs, running() ? m_sinceTick.nsecsElapsed() : 0);
    }
    void tick() {
        const qint64 gap = m_sinceTick.nsecsElapsed();
        m_sinceTick.restart();
        const qint64 waited = waitedForCpuMs();
        if (gap > m_longestNs) {
            m_longestNs = gap;
            m_longestWaitedForCpuMs = waited - m_waitedAtTick;
        }
        m_waitedAtTick = waited;
    }

    int m_intervalMs;
    QTimer m_tick;
    QElapsedTimer m_wall, m_sinceTick;
    qint64 m_longestNs = 0;
    qint64 m_longestWaitedForCpuMs = 0;
    qint64 m_waitedAtTick = 0;
    double m_cpuAtStart = 0;
    double m_cpuSeconds = 0, m_wallSeconds = 0;
};
