// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "block_fields.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

// Ways the simulated meter can misbehave, chosen once at start.
namespace qx740sim {

enum class FaultKind {
    None,
    Silent,   // never answers
    Partial,  // sends the start of each reply, then nothing
    Garbage,  // random bytes in place of each reply
    Extra,    // a few stray bytes after each reply
    Slow,     // replies come in bursts with long pauses
    Nope,     // refuses "t", "C" and "M"
    Lamp,     // not in the run screen: "LAMP" to "P"
    NoHash,   // the log lacks its end mark
    Hangup,   // vanishes after a number of bytes, like an unplugged adapter
    BigDump,  // a log of several hundred kilobytes
    Noise,    // the log's start, then line noise without line ends or end mark for hours
    Flood,    // from the first command on, filler without end in place of replies
    Flip,     // one bit of every settings block and RF table sent flipped
    FlipOnce, // the same in the first block or table sent only
};

struct FaultMode {
    FaultKind kind = FaultKind::None;
    std::uint64_t hangupAfterBytes = 0;
    std::uint64_t flipOffset = 0; // the byte of a block whose lowest bit flips
};

// Parses "silent", "partial", ..., "hangup=N", "flip=N", "flip-once=N";
// nothing for an unknown mode.
std::optional<FaultMode> parseFaultMode(std::string_view text);

// Spoils finished replies for the faults that act on every reply alike.
class ReplyDistorter {
public:
    explicit ReplyDistorter(FaultMode mode) : m_mode(mode) {}
    // `reply` is the answer to `command`.
    Bytes distort(const Bytes &reply, char command);

    static constexpr std::size_t PartialLimit = 16;
    static constexpr std::string_view ExtraBytes = "\r\n?";

private:
    Bytes randomBytesUnlike(const Bytes &reply);
    Bytes flipped(Bytes block);

    FaultMode m_mode;
    bool m_flippedOnce = false;
    std::mt19937 m_random{740};
};

} // namespace qx740sim
