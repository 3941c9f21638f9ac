// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class CliRun;

// Asks the meter for its free memory ("C"): the count, or nothing with the
// error printed.
std::optional<int> readFreeMemory(CliRun &run);
