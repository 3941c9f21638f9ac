// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>

// Serves events for `ms` from inside the event loop, as the program waits
// between exchanges: QTest::qWait sleeps up to 10 ms at a time between its
// passes, which a stall or wake-up probe would count as the program's own.
inline void serveEvents(qint64 ms) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
