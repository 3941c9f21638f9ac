#include "meter_settings.h"

#include <cmath>

namespace qx740sim {

double MeterSettings::peakAlarm() const {
    return leadingNumber(m_block.substr(SettingsOffset::PeakAlarm, 4));
}

double MeterSettings::stelAlarm() const {
    return leadingNumber(m_block.substr(SettingsOffset::StelAlarm, 4));
}

double MeterSettings::logIntervalSeconds() const {
    const double seconds = readWireSingle(m_block, SettingsOffset::LogIntervalWire);
    // A block full of junk must not make the meter log thousands of records a
    // second, nor hold an interval longer than its "mm:ss" text can say (a
    // clock would overflow adding it).
    constexpr double LongestInterval = 99 * 60 + 59;
    if (!std::isfinite(seconds) || seconds < 1.0 || seconds > LongestInterval)
        return 0.0;
    return seconds;
}

} // namespace qx740sim
