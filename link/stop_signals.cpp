// SPDX-License-Identifier: GPL-3.0-or-later
#include "stop_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The terminal closed (SIGHUP) ends a session as surely as Ctrl+C or a kill.
constexpr std::array<int, 3> Stopping{SIGINT, SIGTERM, SIGHUP};

// Written by the handler, so plain ints set before it is installed.
int pipeEnds[2] = {-1, -1};
struct sigaction earlier[Stopping.size()];

extern "C" void tellPipe(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a stop: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}
} // namespace

StopSignals::StopSignals() {
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readPipe);
    struct sigaction action {};
    action.sa_handler = tellPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_active = true;
    for (std::size_t i = 0; i < Stopping.size(); ++i)
        m_active = sigaction(Stopping[i], &action, &earlier[i]) == 0 && m_active;
}

StopSignals::~StopSignals() {
    if (!m_notifier) // another one holds the pipe
        return;
    for (std::size_t i = 0; i < Stopping.size(); ++i)
        sigaction(Stopping[i], &earlier[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void StopSignals::readPipe() {
    unsigned char number = 0;
    while (::read(pipeEnds[0], &number, 1) == 1) {
        if (m_caught == 0) {
            m_caught = number;
            emit stopAsked(number);
        }
    }
}
