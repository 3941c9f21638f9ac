// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wire_trace_reader.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A trace cut into exchanges for replay: the bytes the program wrote before
// the meter answered, and what the meter sent until the program wrote again.
namespace qx740sim {

// Bytes the program read (or dropped) at once. It takes every byte received
// when it reads, so these arrived after it had read the chunk before them (or
// written the command) and no later than it read them: they go out at the
// earliest of those times, since a program that reads a reply only once it is
// whole leaves no trace of the pauses within it, and silence the meter never
// kept would end a replayed exchange in a time-out.
struct ReplyChunk {
    std::string bytes;
    // When the chunk before was read, counted from the command's last byte.
    std::chrono::microseconds after{};
};

struct ReplayExchange {
    // What the program writes: a command, or a block and the command after it
    // (a block the meter takes after "OKAY" has no answer of its own). Empty
    // for what the meter sent before the program first wrote.
    std::string command;
    // The leading bytes of `command` that any digits match: the PC's clock,
    // which the program sends after "t" and the meter's "OKAY".
    std::size_t clockDigits = 0;
    int lineNumber = 0; // the trace's line of the command's first byte
    std::vector<ReplyChunk> reply;
    // The device went away after this reply: the trace's "lost" ends the script.
    int lostAtLine = 0;
};

// Bytes read and bytes dropped unread are both what the meter sent; a lost
// device ends the script; the other events (open, speed, modem lines, notes)
// are not replayed.
std::vector<ReplayExchange> replayScript(const wiretrace::WireTrace &trace);

// The meter's rate in the trace's header ("# speed: 1200,n,8,1"), if it is one.
std::optional<int> tracedBaud(const wiretrace::WireTrace &trace);

// Length of the clock the program sends after "t": "ssnnhhddmmyy".
inline constexpr std::size_t ClockDigits = 12;

} // namespace qx740sim
