// SPDX-License-Identifier: GPL-3.0-or-later
#include "paced_output.h"

namespace qx740sim {

namespace {
constexpr std::uint64_t BitsPerByte = 10;
// Written bytes are dropped from a run's buffer once they are at least this
// many and at least half of it: amortised, each byte is moved at most once.
constexpr std::size_t CompactAfter = 64 * 1024;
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
    if (m_runs.empty())
        return {};
    const Run &run = m_runs.front();
    return std::string_view(run.bytes).substr(run.written);
}

std::size_t PacedOutput::dueCount(Clock::time_point now) const {
    if (m_runs.empty())
        return 0;
    // Deadlines rise with the index: the due bytes are a prefix, found by halving.
    const Run &run = m_runs.front();
    std::size_t due = 0;
    std::size_t notDue = run.waiting();
    while (due < notDue) {
        const std::size_t middle = due + (notDue - due) / 2;
        if (run.start + offsetOf(run.sent + middle) <= now)
            due = middle + 1;
        else
            notDue = middle;
    }
    return due;
}

void PacedOutput::consume(std::size_t count) {
    Run &run = m_runs.front();
    run.written += count;
    run.sent += count;
    if (run.waiting() == 0) {
        m_runs.pop_front();
    } else if (run.written >= CompactAfter && run.written * 2 >= run.bytes.size()) {
        run.bytes.erase(0, run.written);
        run.written = 0;
    }
}

std::size_t PacedOutput::discard() {
    std::size_t count = 0;
    for (const Run &run : m_runs)
        count += run.waiting();
    m_runs.clear();
    return count;
}

std::optional<PacedOutput::Clock::time_point> PacedOutput::nextDeadline() const {
    if (m_runs.empty())
        return std::nullopt;
    return m_runs.front().start + offsetOf(m_runs.front().sent);
}

PacedOutput::Clock::time_point PacedOutput::endOf(const Run &run) const {
    return run.start + offsetOf(run.sent + run.waiting() - 1);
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
