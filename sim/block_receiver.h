// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "block_fields.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// Collects the fixed-length block that follows an "OKAY". The bytes of a block
// are data, not commands. A block that stalls is given up, so a sender that
// never sent it cannot leave the meter deaf to commands.
namespace qx740sim {

enum class BlockKind { Settings, RfTable, Clock };

class BlockReceiver {
public:
    using Time = std::chrono::system_clock::time_point;
    static constexpr std::chrono::seconds StallLimit{2};

    void expect(BlockKind kind, std::size_t size, Time now) {
        m_kind = kind;
        m_size = size;
        m_data.clear();
        m_lastByteAt = now;
    }

    bool waiting(Time now) {
        if (m_kind && now - m_lastByteAt > StallLimit)
            m_kind.reset();
        return m_kind.has_value();
    }

    // Takes what the block still needs from `bytes`; returns how many it took.
    std::size_t take(std::string_view bytes, Time now) {
        const std::size_t count = std::min(bytes.size(), m_size - m_data.size());
        m_data.append(bytes.substr(0, count));
        m_lastByteAt = now;
        return count;
    }

    bool complete() const { return m_kind && m_data.size() == m_size; }

    // Hands over a complete block and returns to command mode.
    std::pair<BlockKind, Bytes> finish() {
        const BlockKind kind = *m_kind;
        m_kind.reset();
        return {kind, std::move(m_data)};
    }

private:
    std::optional<BlockKind> m_kind;
    std::size_t m_size = 0;
    Bytes m_data;
    Time m_lastByteAt;
};

} // namespace qx740sim
