#pragma once

#include "process_load.h"

#include <QElapsedTimer>
#include <QTimer>
#include <sys/resource.h>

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
