// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_loop_pacer.h"

#include <QCoreApplication>
#include <ctime>
#include <poll.h>
#include <sys/prctl.h>
#include <thread>

EventLoopPacer::EventLoopPacer(std::function<int()> descriptor)
    : m_descriptor(std::move(descriptor)) {
    // The kernel's default timer slack (50 us) would stretch every wait.
    prctl(PR_SET_TIMERSLACK, 1UL);
}

void EventLoopPacer::pass() {
    QCoreApplication::processEvents();
    const auto now = std::chrono::steady_clock::now();
    m_due = std::max(m_due + Slice, now);
    const auto ahead = m_due - now;
    if (ahead < Batch)
        return;
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(ahead).count();
    const timespec wait{time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)};
    const int fd = m_descriptor ? m_descriptor() : -1;
    pollfd serialData{fd, POLLIN, 0};
    // A negative descriptor is skipped by ppoll: then it only waits.
    ppoll(&serialData, 1, &wait, nullptr);
}

void EventLoopPacer::gather(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}
