// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "block_fields.h"

#include <chrono>

// The gas concentration the simulated sensor sees: a slow swell with a faster
// ripple and a little noise, scaled so that it rises above the alarm levels
// for a while in every cycle and falls back well below them.
namespace qx740sim {

class ReadingSignal {
public:
    // `alarmLevel` is the higher of the peak and STEL alarm levels, in ppm.
    static double ppmAt(std::chrono::seconds sinceStart, double alarmLevel);

    // The reply to "P": 4 characters, one decimal below 100 ppm (" 0.0", "12.3"),
    // whole numbers above (" 123", "1234").
    static Bytes formatReading(double ppm);

    // Full length of one swell.
    static constexpr std::chrono::seconds Period{300};
};

} // namespace qx740sim
