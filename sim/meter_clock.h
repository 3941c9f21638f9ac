// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "block_fields.h"

#include <chrono>
#include <optional>
#include <string_view>

// The meter's real-time clock: the PC's clock plus an offset that "t" sets.
namespace qx740sim {

using WallClock = std::chrono::system_clock;
using WallTime = WallClock::time_point;

inline constexpr std::size_t ClockBlockSize = 12;

class MeterClock {
public:
    // `offset` starts the meter at the PC's local time when given its UTC offset.
    explicit MeterClock(WallClock::duration offset = {}) : m_offset(offset) {}

    WallTime now(WallTime pcTime) const { return pcTime + m_offset; }

    // Takes the 12 characters "ssnnhhddmmyy"; false (clock unchanged) when they
    // are not a valid time and date.
    bool set(std::string_view block, WallTime pcTime);

    // The reply to "T": date as three pairs, then hours and minutes. The date is
    // month first, or day first in European style.
    Bytes snapshot(WallTime pcTime, bool european) const;

private:
    WallClock::duration m_offset{};
};

// Civil date and time of a meter-clock instant (the meter knows no time zones).
struct CivilTime {
    int year, month, day, hour, minute, second;
};
CivilTime toCivil(WallTime time);
std::optional<WallTime> fromCivil(const CivilTime &civil);

} // namespace qx740sim
