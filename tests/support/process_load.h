// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <sys/resource.h>

// CPU seconds this process has used, user and system together.
inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// AddressSanitizer's shadow memory and its quarantine of freed blocks count as
// resident, so memory bounds are the normal build's to meet.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentSizeIsOurs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ResidentSizeIsOurs = false;
#else
constexpr bool ResidentSizeIsOurs = true;
#endif
#else
constexpr bool ResidentSizeIsOurs = true;
#endif

// Starts the peak resident set afresh (Linux).
inline void resetPeakResident() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// The peak resident set since the last resetPeakResident(), in MB; -1 where
// the system does not tell.
inline double peakResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// How long the event loop was held: a precise timer of `intervalMs` is late
// by as long as anything keeps the loop from it.
class EventLoopStall {
public:
    explicit EventLoopStall(int intervalMs) : m_intervalMs(intervalMs) {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestNs = std::max(m_longestNs, m_sinceTick.nsecsElapsed());
            m_sinceTick.restart();
        });
        m_timer.start(intervalMs);
        m_sinceTick.start();
    }
    void stop() { m_timer.stop(); }
    // The longest wait beyond the interval, in milliseconds.
    double longestMs() const { return double(m_longestNs) / 1e6 - m_intervalMs; }

private:
    int m_intervalMs;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestNs = 0;
};
