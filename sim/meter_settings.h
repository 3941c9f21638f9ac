// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "block_fields.h"

#include <cstddef>

// The few fields of the 113-byte settings block that the meter itself acts on,
// read by offset from the raw block. Everything else is carried untouched.
namespace qx740sim {

inline constexpr std::size_t SettingsBlockSize = 113;
// 99:99, the longest interval the meter's "mm:ss" field holds.
inline constexpr double MaxLogIntervalSeconds = 99 * 60 + 99;

namespace SettingsOffset {
inline constexpr std::size_t PeakAlarm = 3;
inline constexpr std::size_t StelAlarm = 12;
inline constexpr std::size_t LogIntervalWire = 45;
inline constexpr std::size_t DLFormat = 81;
inline constexpr std::size_t European = 82;
inline constexpr std::size_t InstID = 84;
inline constexpr std::size_t UserID = 93;
} // namespace SettingsOffset

class MeterSettings {
public:
    explicit MeterSettings(const Bytes &block) : m_block(block) {}

    double peakAlarm() const;
    double stelAlarm() const;
    // Seconds between logged records, at most MaxLogIntervalSeconds; 0 when
    // logging is off or the value is unusable.
    double logIntervalSeconds() const;
    bool commaSeparatedLog() const { return byteAt(SettingsOffset::DLFormat) != 0; }
    bool europeanStyle() const { return byteAt(SettingsOffset::European) != 0; }
    Bytes instrumentId() const { return m_block.substr(SettingsOffset::InstID, 8); }
    Bytes userId() const { return m_block.substr(SettingsOffset::UserID, 9); }

private:
    unsigned char byteAt(std::size_t offset) const {
        return static_cast<unsigned char>(m_block.at(offset));
    }

    const Bytes &m_block;
};

} // namespace qx740sim
