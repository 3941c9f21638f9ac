// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Holds bytes for the line and says when each may go out, so that a
// pseudo-terminal, which moves bytes instantly, delivers them no faster than
// a serial line would: 10 bit times a byte (start, 8 data, stop). Deadlines
// are computed from the start of a run of back-to-back bytes, never summed
// step by step, so rounding and late wake-ups do not accumulate.
namespace qx740sim {

class PacedOutput {
public:
    using Clock = std::chrono::steady_clock;

    // A pause after every `size` bytes, for a meter that sends in bursts.
    struct Bursts {
        std::size_t size;
        Clock::duration pause;
    };

    explicit PacedOutput(int baud, std::optional<Bursts> bursts = std::nullopt)
        : m_baud(baud), m_bursts(bursts) {}

    void enqueue(std::string_view bytes, Clock::time_point now);

    // The bytes still waiting; the first `dueCount(now)` of them may be written.
    std::string_view pending() const { return m_pending; }
    std::size_t dueCount(Clock::time_point now) const;
    // Drops `count` bytes from the front once they have been written.
    void consume(std::size_t count);

    // When the next waiting byte falls due; nothing when all has been sent.
    std::optional<Clock::time_point> nextDeadline() const;

    // Time from the start of a run until byte `index` of it has fully left.
    Clock::duration offsetOf(std::uint64_t index) const;

private:
    int m_baud;
    std::optional<Bursts> m_bursts;
    std::string m_pending;
    Clock::time_point m_runStart;
    std::uint64_t m_sentInRun = 0;
};

} // namespace qx740sim
