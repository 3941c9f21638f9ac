// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_session.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace qx740sim {
namespace {

// Serves the line in one loop: send what is due, check for a hang-up, then sleep until bytes
// arrive, output falls due or a signal comes in. Received bytes are recorded, then handed to the
// peer, which queues its answer on the shared output for the next rounds to send.
timespec remainingUntil(PacedOutput::Clock::time_point deadline) {
    using namespace std::chrono;
    // A deadline already past becomes zero, because ppoll rejects a negative timeout.
    const auto left = std::max(nanoseconds::zero(),
                               duration_cast<nanoseconds>(deadline - PacedOutput::Clock::now()));
    // Splits the wait as timespec wants it: 1.5 s becomes 1 s and 500000000 ns.
    const auto whole = duration_cast<seconds>(left);
    return {static_cast<time_t>(whole.count()), static_cast<long>((left - whole).count())};
}

} // namespace

LineSession::End LineSession::run(const volatile std::sig_atomic_t &stop,
                                  const sigset_t &waitMask) {
    while (!stop) {
        topUpFlood();
        if (!sendDueBytes())
            return End::LineLost;
        // Checked after sending, so the bytes just written count towards the limit. A limit of 0
        // hangs up in the first round, before anything is read.
        if (hangupDue()) {
            m_line.hangUp();
            return End::HungUp;
        }
        // POLLOUT is asked for only while writing is blocked; on a line with room it would end
        // each wait at once and the loop would spin.
        pollfd watch{m_line.fd(), static_cast<short>(POLLIN | (m_writeBlocked ? POLLOUT : 0)), 0};
        timespec timeout{};
        const timespec *wait = nullptr;
        // While the line refuses bytes, wait for room rather than for the clock.
        if (const auto deadline = m_output.nextDeadline(); deadline && !m_writeBlocked) {
            timeout = remainingUntil(*deadline);
            wait = &timeout;
        }
        if (ppoll(&watch, 1, wait, &waitMask) < 0) {
            // Back to the loop head, where the stop flag is tested.
            if (errno == EINTR)
                continue;
            return End::LineLost;
        }
        if (watch.revents & POLLOUT)
            m_writeBlocked = false;
        if ((watch.revents & POLLIN) && !receiveWaitingBytes())
            return End::LineLost;
        // Read first: a device that goes away may still hold its last bytes.
        if (watch.revents & (POLLERR | POLLHUP | POLLNVAL))
            return End::LineLost;
    }
    return End::Stopped;
}

bool LineSession::hangupDue() const {
    if (m_hangupAfter)
        return m_sentTotal >= *m_hangupAfter;
    // A peer's wish to hang up waits until the output has no deadline left.
    return m_peer.hangsUp() && !m_output.nextDeadline();
}

bool LineSession::sendDueBytes() {
    std::size_t due = m_output.dueCount(PacedOutput::Clock::now());
    // Never sends past the limit: with 100 allowed, 96 sent and 10 due, 4 go out. This also keeps
    // the subtraction from wrapping below zero.
    if (m_hangupAfter)
        due = std::min<std::uint64_t>(due, *m_hangupAfter - m_sentTotal);
    if (due == 0)
        return true;
    const ssize_t written = ::write(m_line.fd(), m_output.pending().data(), due);
    if (written < 0) {
        // Only EAGAIN means the line is full. After EINTR the bytes stay queued and the next round
        // tries again.
        m_writeBlocked = errno == EAGAIN;
        return errno == EAGAIN || errno == EINTR;
    }
    m_output.consume(static_cast<std::size_t>(written));
    m_sentTotal += static_cast<std::uint64_t>(written);
    // A short write means the line is full too, so the next wait is for room.
    m_writeBlocked = static_cast<std::size_t>(written) < due;
    return true;
}

void LineSession::topUpFlood() {
    // No '#', no "OK": filler that ends no reply the program waits for.
    static constexpr std::string_view Filler = "~~~~~~~~~~~~~~\r\n";
    // Refilled only when less than one filler line is queued, so the endless flood cannot grow the
    // queue without bound.
    if (m_flood == Flood::Flowing && m_output.pending().size() < Filler.size())
        m_output.enqueue(Filler, PacedOutput::Clock::now());
}

bool LineSession::receiveWaitingBytes() {
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_line.fd(), buffer, sizeof buffer);
        if (count > 0) {
            const std::string_view received(buffer, static_cast<std::size_t>(count));
            m_recorder.append(received);
            // Skipped after recording and before the flood check, so bytes at another rate do not
            // start the flood either.
            if (m_onlyBaud && m_line.lineRate() != m_onlyBaud)
                continue;
            if (m_flood == Flood::Armed)
                m_flood = Flood::Flowing;
            m_peer.receive(received, PacedOutput::Clock::now(), m_output);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // A raw serial device answers 0 rather than EAGAIN when it has nothing.
        return count == 0 || errno == EAGAIN;
    }
}

} // namespace qx740sim
