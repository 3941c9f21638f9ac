// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_mode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace qx740sim {
namespace {

// Turns the text of a fault option into a FaultMode and spoils replies accordingly. Parsing tries
// the exact names first, then the prefixes that carry a number. The distorter is given each
// finished reply with its command and returns what is to go out; kinds it has no case for pass
// unchanged.
constexpr std::array<std::pair<std::string_view, FaultKind>, 11> PlainModes{{
    {"silent", FaultKind::Silent},
    {"partial", FaultKind::Partial},
    {"garbage", FaultKind::Garbage},
    {"extra", FaultKind::Extra},
    {"slow", FaultKind::Slow},
    {"nope", FaultKind::Nope},
    {"lamp", FaultKind::Lamp},
    {"nohash", FaultKind::NoHash},
    {"bigdump", FaultKind::BigDump},
    {"noise", FaultKind::Noise},
    {"flood", FaultKind::Flood},
}};

// The modes that carry a byte count or offset after their name.
constexpr std::array<std::pair<std::string_view, FaultKind>, 3> CountedModes{{
    {"hangup=", FaultKind::Hangup},
    {"flip=", FaultKind::Flip},
    {"flip-once=", FaultKind::FlipOnce},
}};

std::optional<std::uint64_t> parseCount(std::string_view digits) {
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The whole text must be a number: for "12x" the parse stops at the x, short of the end, and
    // the result is nothing. The same goes for a value beyond 64 bits.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return count;
}

} // namespace

std::optional<FaultMode> parseFaultMode(std::string_view text) {
    for (const auto &[name, kind] : PlainModes) {
        if (text == name)
            return FaultMode{kind};
    }
    for (const auto &[prefix, kind] : CountedModes) {
        // The '=' belongs to the prefix, so "flip-once=3" does not match "flip=" and the table's
        // order is free.
        if (!text.starts_with(prefix))
            continue;
        const auto count = parseCount(text.substr(prefix.size()));
        if (!count)
            return std::nullopt;
        FaultMode mode{kind};
        (kind == FaultKind::Hangup ? mode.hangupAfterBytes : mode.flipOffset) = *count;
        return mode;
    }
    return std::nullopt;
}

Bytes ReplyDistorter::distort(const Bytes &reply, char command) {
    // Needed for Garbage: random noise of length zero would always equal an empty reply, and the
    // loop in randomBytesUnlike would never end.
    if (reply.empty())
        return reply;
    switch (m_mode.kind) {
    case FaultKind::Silent:
    case FaultKind::Flood: // the line session sends filler instead
        return {};
    case FaultKind::Partial:
        // Half the reply, at most 16 bytes: 10 bytes become 5, 100 become 16, and a single byte
        // becomes none.
        return reply.substr(0, std::min(reply.size() / 2, PartialLimit));
    case FaultKind::Garbage:
        return randomBytesUnlike(reply);
    case FaultKind::Extra:
        return reply + Bytes(ExtraBytes);
    case FaultKind::Flip:
    case FaultKind::FlipOnce:
        return command == 'S' || command == 'F' ? flipped(reply) : reply;
    default:
        return reply;
    }
}

Bytes ReplyDistorter::flipped(Bytes block) {
    // An offset beyond the block leaves it whole and does not use up the single flip, so a later,
    // longer block can still be hit.
    if (m_mode.flipOffset >= block.size() || (m_mode.kind == FaultKind::FlipOnce && m_flippedOnce))
        return block;
    m_flippedOnce = true;
    block[m_mode.flipOffset] = static_cast<char>(block[m_mode.flipOffset] ^ 0x01);
    return block;
}

Bytes ReplyDistorter::randomBytesUnlike(const Bytes &reply) {
    // The generator has a fixed seed, so the same build spoils the same sequence of replies in the
    // same way on every run.
    std::uniform_int_distribution<int> byteValue(0, 255);
    Bytes noise(reply.size(), '\0');
    do {
        for (char &c : noise)
            c = static_cast<char>(byteValue(m_random));
    } while (noise == reply); // chance alone must never produce a valid answer
    return noise;
}

} // namespace qx740sim
