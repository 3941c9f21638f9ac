// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qx740sim {
namespace {

// Repeatable noise in [-1, 1] for a given second, so logs and readings agree.
double noiseAt(std::int64_t second) {
    std::uint64_t x = static_cast<std::uint64_t>(second) * 0x9E3779B97F4A7C15ULL;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 29;
    return static_cast<double>(x % 2001) / 1000.0 - 1.0;
}

// Without usable alarm levels the signal still wanders over a sensible range.
constexpr double FallbackLevel = 100.0;

} // namespace

double ReadingSignal::ppmAt(std::chrono::seconds sinceStart, double alarmLevel) {
    const double level = alarmLevel >= 1.0 ? alarmLevel : FallbackLevel;
    const double t = static_cast<double>(sinceStart.count());
    const double swell = std::sin(2.0 * std::numbers::pi * t / Period.count());
    const double ripple = std::sin(2.0 * std::numbers::pi * t / 47.0);
    const double shape = 0.55 + 0.55 * swell + 0.08 * ripple + 0.02 * noiseAt(sinceStart.count());
    return std::max(0.0, level * shape);
}

Bytes ReadingSignal::formatReading(double ppm) {
    Bytes text = decimalText(ppm, 1);
    if (text.size() > 4)
        text = ppm < 9999.5 ? decimalText(ppm, 0) : "9999";
    return Bytes(4 - text.size(), ' ') + text;
}

} // namespace qx740sim
