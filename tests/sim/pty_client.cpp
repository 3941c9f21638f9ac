// SPDX-License-Identifier: GPL-3.0-or-later
#include "pty_client.h"

#include <algorithm>

#include <QDeadlineTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// Talks to a terminal device through one non-blocking descriptor that open() stores and the
// destructor closes. A successful open() has to come before write(), setRate() and read(), which
// all work on that descriptor. Once read() has seen the line hang up, later reads return empty at
// once.
PtyClient::~PtyClient() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool PtyClient::open(const QString &path) {
    // O_NOCTTY keeps the device from becoming the test's controlling terminal.
    m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio{};
    if (m_fd < 0 || tcgetattr(m_fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    return tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

bool PtyClient::write(const QByteArray &bytes) {
    return ::write(m_fd, bytes.constData(), bytes.size()) == bytes.size();
}

bool PtyClient::setRate(unsigned speed) {
    termios tio{};
    return tcgetattr(m_fd, &tio) == 0 && cfsetspeed(&tio, speed) == 0 &&
           tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

QByteArray PtyClient::read(int count, int timeoutMs) {
    QByteArray received;
    // One deadline covers the whole call, so bytes trickling in do not extend it; at expiry the
    // caller gets what has come, perhaps fewer than count.
    const QDeadlineTimer deadline(timeoutMs);
    while (received.size() < count && !m_hungUp && !deadline.hasExpired()) {
        pollfd watch{m_fd, POLLIN, 0};
        if (::poll(&watch, 1, int(deadline.remainingTime())) <= 0)
            continue;
        // Never more than asked: what follows stays for the next read.
        char buffer[4096];
        const auto wanted = std::min<qsizetype>(qsizetype(sizeof buffer), count - received.size());
        const ssize_t got = ::read(m_fd, buffer, size_t(wanted));
        if (got > 0)
            received.append(buffer, got);
        else if (got == 0 || errno != EAGAIN)
            m_hungUp = true; // EIO: the other end of the pseudo-terminal is gone
    }
    return received;
}
