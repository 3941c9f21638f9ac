// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_clock.h"

#include <cctype>
#include <cstdio>

namespace qx740sim {
namespace {

// Keeps the simulated meter's time as an offset from the PC's clock, so that it runs on without
// being stepped. A 12-digit block is cut into pairs and checked as a calendar date, and only then
// is the offset replaced. Snapshots go the other way, from PC time through the offset to civil
// fields and text. pairAt reads two characters without a bounds check, so set() has to check the
// length first.
std::optional<int> pairAt(std::string_view text, std::size_t pos) {
    const auto tens = static_cast<unsigned char>(text[pos]);
    const auto ones = static_cast<unsigned char>(text[pos + 1]);
    if (!std::isdigit(tens) || !std::isdigit(ones))
        return std::nullopt;
    return (tens - '0') * 10 + (ones - '0');
}

} // namespace

CivilTime toCivil(WallTime time) {
    using namespace std::chrono;
    // Rounding down, not towards zero, puts an instant before 1970 on the right day and keeps the
    // time of day from going negative.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date{days};
    const hh_mm_ss clock{seconds - days};
    return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
            int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

std::optional<WallTime> fromCivil(const CivilTime &civil) {
    using namespace std::chrono;
    const year_month_day date{year{civil.year}, month{unsigned(civil.month)},
                              day{unsigned(civil.day)}};
    if (!date.ok() || civil.hour < 0 || civil.hour > 23 || civil.minute < 0 || civil.minute > 59 ||
        civil.second < 0 || civil.second > 59)
        return std::nullopt;
    return sys_days{date} + hours{civil.hour} + minutes{civil.minute} + seconds{civil.second};
}

bool MeterClock::set(std::string_view block, WallTime pcTime) {
    if (block.size() != ClockBlockSize)
        return false;
    int pairs[6];
    for (std::size_t i = 0; i < 6; ++i) {
        const auto pair = pairAt(block, 2 * i);
        if (!pair)
            return false;
        pairs[i] = *pair;
    }
    // The pairs arrive seconds first: "300512250624" becomes 2024-06-25 12:05:30.
    const CivilTime civil{2000 + pairs[5], pairs[4], pairs[3], pairs[2], pairs[1], pairs[0]};
    const auto target = fromCivil(civil);
    if (!target)
        return false;
    // Only the difference is stored, so later now() calls carry on from the time just set.
    m_offset = *target - pcTime;
    return true;
}

// 25 June 2024, 12:05 gives "0625241205", or "2506241205" in European style.
Bytes MeterClock::snapshot(WallTime pcTime, bool european) const {
    const CivilTime c = toCivil(now(pcTime));
    const int first = european ? c.day : c.month;
    const int second = european ? c.month : c.day;
    // Room for any int, so the compiler can see nothing is cut; the fields are two digits.
    char text[64];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d", first, second, c.year % 100, c.hour,
                  c.minute);
    return text;
}

} // namespace qx740sim
