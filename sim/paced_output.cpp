// SPDX-License-Identifier: GPL-3.0-or-later
#include "paced_output.h"

namespace qx740sim {

namespace {
constexpr std::uint64_t BitsPerByte = 10;
} // namespace

void PacedOutput::enqueue(std::string_view bytes, Clock::time_point now) {
    if (bytes.empty())
        return;
    if (m_pending.empty()) {
        // The line is idle: a new run starts now.
        m_runStart = now;
        m_sentInRun = 0;
    }
    m_pending.append(bytes);
}

std::size_t PacedOutput::dueCount(Clock::time_point now) const {
    std::size_t count = 0;
    while (count < m_pending.size() && m_runStart + offsetOf(m_sentInRun + count) <= now)
        ++count;
    return count;
}

void PacedOutput::consume(std::size_t count) {
    m_pending.erase(0, count);
    m_sentInRun += count;
}

std::optional<PacedOutput::Clock::time_point> PacedOutput::nextDeadline() const {
    if (m_pending.empty())
        return std::nullopt;
    return m_runStart + offsetOf(m_sentInRun);
}

PacedOutput::Clock::duration PacedOutput::offsetOf(std::uint64_t index) const {
    using std::chrono::nanoseconds;
    const std::uint64_t lineNanos = (index + 1) * BitsPerByte * 1'000'000'000ULL / m_baud;
    Clock::duration offset = std::chrono::duration_cast<Clock::duration>(nanoseconds(lineNanos));
    if (m_bursts && m_bursts->size > 0)
        offset += static_cast<Clock::rep>(index / m_bursts->size) * m_bursts->pause;
    return offset;
}

} // namespace qx740sim
