// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fault_mode.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The simulator's command line.
namespace qx740sim {

struct SimOptions {
    int baud = 9600;
    bool baudGiven = false; // --baud on the command line: a replay keeps to it
    std::optional<std::string> linkPath;
    std::optional<std::string> devicePath;
    std::optional<std::string> recordPath;
    std::optional<std::string> stateDir;
    FaultMode fault;
    // Records in the data log when the meter is switched on.
    int logRecords = 30;
    // The pause between the bursts of the slow fault; tests shorten it.
    std::chrono::milliseconds slowPause{500};
    // Ignore what arrives while the line is set to another rate than `baud`.
    bool onlyAtBaud = false;
    // Answer as the meter in this wire trace did, instead of as the model.
    std::optional<std::string> replayPath;
    // Replay the answers as fast as the line allows, not with the trace's timing.
    bool replayFast = false;
    bool help = false;
};

// Nothing and a message in `error` for a command line that cannot be used.
std::optional<SimOptions> parseOptions(const std::vector<std::string> &args, std::string &error);

std::string usageText();

} // namespace qx740sim
