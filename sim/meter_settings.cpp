// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_settings.h"

#include <algorithm>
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
    // second, nor an interval longer than its "mm:ss" field can show.
    if (std::isnan(seconds) || seconds < 1.0)
        return 0.0;
    return std::min(seconds, MaxLogIntervalSeconds);
}

} // namespace qx740sim
