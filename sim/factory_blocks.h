// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "block_fields.h"

#include <cstddef>

// The blocks a meter holds when it leaves the factory.
namespace qx740sim {

inline constexpr std::size_t RfEntrySize = 23;
inline constexpr std::size_t RfEntryCount = 20;
inline constexpr std::size_t RfTableSize = RfEntrySize * RfEntryCount;

// Factory settings: alarms at 100 ppm, one-minute logging, data base layout,
// U.S.A. style; every separator byte 0.
Bytes factorySettingsBlock();

// Entry 0 "DEFAULT" at 01.00, then common gases with their response factors.
Bytes factoryRfTable();

} // namespace qx740sim
