#pragma once

#include "process_load.h"

#include <QElapsedTimer>
#include <QTimer>
#include <sys/resource.h>

// How much slower than the normal build the code under test runs: a sanitizer
// build sets QXLINK_TIMING_SLACK (its checks make every pass several times
// slower), and time and CPU bounds grow by that factor. The normal build is
// held to the bounds as they are written.
inline int timingSlack() {
    return qBound(1, qEnvironmentVariableIntValue("QXLINK_TIMING_SLACK"), 20);
}

// From its construction on: the longest wait of a 10 ms timer, which is how
// long the event loop was kept from the user, and the share of a core used.
class LoadProbe {
public:
    LoadProbe() {
        m_tick.setInterval(10);
        QObject::connect(&m_tick, &QTimer::timeout,
                         [this] { m_longest = qMax(m_longest, m_sinceTick.restart()); });
        m_wall.start();
        m_sinceTick.start();
        m_cpuAtStart = cpuSeconds();
        m_tick.start();
    }
    qint64 longestStallMs() const { return qMax(m_longest, m_sinceTick.elapsed()); }
    double cpuPercent() const {
        return 100.0 * (cpuSeconds() - m_cpuAtStart) /
               qMax(0.001, m_wall.elapsed() / 1000.0);
    }

private:
    QTimer m_tick;
    QElapsedTimer m_wall, m_sinceTick;
    qint64 m_longest = 0;
    double m_cpuAtStart = 0;
};
