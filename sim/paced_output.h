// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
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

    void enqueue(std::string_view bytes, Clock::time_point now) { enqueueAt(bytes, now); }
    // Queues bytes to go out no earlier than `start`: straight after the bytes
    // waiting if they are still going out then, else as a run of their own.
    void enqueueAt(std::string_view bytes, Clock::time_point start);

    // The bytes of the run going out; the first `dueCount(now)` may be written.
    std::string_view pending() const;
    std::size_t dueCount(Clock::time_point now) const;
    // Drops `count` bytes from the front once they have been written.
    void consume(std::size_t count);
    // Drops every byte not yet written; returns how many there were.
    std::size_t discard();

    // When the next waiting byte falls due; nothing when all has been sent.
    std::optional<Clock::time_point> nextDeadline() const;

    // Time from the start of a run until byte `index` of it has fully left.
    Clock::duration offsetOf(std::uint64_t index) const;

private:
    // Bytes that go out back to back from `start`. Written bytes are passed
    // over, not erased one write at a time: erasing from the front of a long
    // reply made sending it quadratic in its length.
    struct Run {
        Clock::time_point start;
        std::string bytes;       // from `bytes[written]` on, not yet written
        std::size_t written = 0; // bytes of `bytes` already written
        std::uint64_t sent = 0;  // bytes of the run already written
        std::size_t waiting() const { return bytes.size() - written; }
    };
    // When the last byte of `run` will have left.
    Clock::time_point endOf(const Run &run) const;

    int m_baud;
    std::optional<Bursts> m_bursts;
    std::deque<Run> m_runs;
};

} // namespace qx740sim
