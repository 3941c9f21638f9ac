// SPDX-License-Identifier: GPL-3.0-or-later
#include "paced_output.h"

namespace qx740sim {

namespace {
constexpr std::uint64_t BitsPerByte = 10;
} // namespace

void PacedOutput::enqueueAt(std::string_view bytes, Clock::time_point start) {
    if (bytes.empty())
        return;
    if (!m_runs.empty() && start <= endOf(m_runs.back()))
        m_runs.back().bytes.append(bytes);
    else
        m_runs.push_back({start, std::string(bytes)});
}

std::string_view PacedOutput::pending() const {
    return m_runs.empty() ? std::string_view() : std::string_view(m_runs.front().bytes);
}

std::size_t PacedOutput::dueCount(Clock::time_point now) const {
    if (m_runs.empty())
        return 0;
    const Run &run = m_runs.front();
    std::size_t count = 0;
    while (count < run.bytes.size() && run.start + offsetOf(run.sent + count) <= now)
        ++count;
    return count;
}

void PacedOutput::consume(std::size_t count) {
    Run &run = m_runs.front();
    run.bytes.erase(0, count);
    run.sent += count;
    if (run.bytes.empty())
        m_runs.pop_front();
}

std::size_t PacedOutput::discard() {
    std::size_t count = 0;
    for (const Run &run : m_runs)
        count += run.bytes.size();
    m_runs.clear();
    return count;
}

std::optional<PacedOutput::Clock::time_point> PacedOutput::nextDeadline() const {
    if (m_runs.empty())
        return std::nullopt;
    return m_runs.front().start + offsetOf(m_runs.front().sent);
}

PacedOutput::Clock::time_point PacedOutput::endOf(const Run &run) const {
    return run.start + offsetOf(run.sent + run.bytes.size() - 1);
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
