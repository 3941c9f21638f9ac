#include "event_loop_pacer.h"

#include <QCoreApplication>
#include <ctime>
#include <poll.h>
#include <sys/prctl.h>

EventLoopPacer::EventLoopPacer(std::function<int()> descriptor)
    : m_descriptor(std::move(descriptor)) {
    // The kernel's default timer slack (50 us) would stretch every slice by half.
    prctl(PR_SET_TIMERSLACK, 1UL);
}

void EventLoopPacer::pass() {
    QCoreApplication::processEvents();
    const timespec slice{0, SliceMicroseconds * 1000};
    const int fd = m_descriptor ? m_descriptor() : -1;
    if (fd < 0) {
        nanosleep(&slice, nullptr);
        return;
    }
    pollfd waitFor{fd, POLLIN, 0};
    ppoll(&waitFor, 1, &slice, nullptr);
}
