// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_mode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace qx740sim {
namespace {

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

constexpr std::string_view HangupPrefix = "hangup=";

} // namespace

std::optional<FaultMode> parseFaultMode(std::string_view text) {
    for (const auto &[name, kind] : PlainModes) {
        if (text == name)
            return FaultMode{kind};
    }
    if (!text.starts_with(HangupPrefix))
        return std::nullopt;
    const std::string_view count = text.substr(HangupPrefix.size());
    std::uint64_t bytes = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), bytes);
    if (count.empty() || error != std::errc{} || end != count.data() + count.size())
        return std::nullopt;
    return FaultMode{FaultKind::Hangup, bytes};
}

Bytes ReplyDistorter::distort(const Bytes &reply) {
    if (reply.empty())
        return reply;
    switch (m_kind) {
    case FaultKind::Silent:
    case FaultKind::Flood: // the line session sends filler instead
        return {};
    case FaultKind::Partial:
        return reply.substr(0, std::min(reply.size() / 2, PartialLimit));
    case FaultKind::Garbage:
        return randomBytesUnlike(reply);
    case FaultKind::Extra:
        return reply + Bytes(ExtraBytes);
    default:
        return reply;
    }
}

Bytes ReplyDistorter::randomBytesUnlike(const Bytes &reply) {
    std::uniform_int_distribution<int> byteValue(0, 255);
    Bytes noise(reply.size(), '\0');
    do {
        for (char &c : noise)
            c = static_cast<char>(byteValue(m_random));
    } while (noise == reply); // chance alone must never produce a valid answer
    return noise;
}

} // namespace qx740sim
