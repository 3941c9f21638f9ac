// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_script.h"

#include "serial_endpoint.h"

#include <algorithm>

namespace qx740sim {
namespace {

// Turns a flat list of trace events into exchanges that can be replayed. Writes gather into a
// command, reads and dropped bytes into its reply, and the next write after a reply starts a new
// exchange. A second pass then marks clock digits, which depend on the exchange before.
bool isMeterOutput(wiretrace::EventKind kind) {
    return kind == wiretrace::EventKind::Read || kind == wiretrace::EventKind::Dropped;
}

std::string replyText(const ReplayExchange &exchange) {
    std::string text;
    for (const ReplyChunk &chunk : exchange.reply)
        text += chunk.bytes;
    return text;
}

// The clock block follows an exchange that ended in "t" and got "OKAY".
std::size_t leadingClockDigits(const ReplayExchange &before, const std::string &command) {
    // Without the "OKAY" no clock block is expected, so digits at the front of the next command
    // must match exactly.
    if (!before.command.ends_with('t') || replyText(before) != "OKAY" ||
        command.size() < ClockDigits)
        return 0;
    const bool digits = std::all_of(command.begin(), command.begin() + ClockDigits,
                                    [](char c) { return c >= '0' && c <= '9'; });
    return digits ? ClockDigits : 0;
}

} // namespace

std::optional<int> tracedBaud(const wiretrace::WireTrace &trace) {
    const auto baud = wiretrace::baudOfLineSettings(trace.headerValue("speed"));
    // A readable rate that the meter does not have, such as 19200, also gives nothing.
    return baud && isMeterBaudRate(*baud) ? baud : std::nullopt;
}

std::vector<ReplayExchange> replayScript(const wiretrace::WireTrace &trace) {
    std::vector<ReplayExchange> script;
    ReplayExchange current;
    std::uint64_t commandEnd = 0; // the time of the command's last byte
    std::uint64_t lastRead = 0;   // the time the program last read the meter's bytes
    for (const wiretrace::TraceEvent &event : trace.events) {
        if (event.kind == wiretrace::EventKind::Written) {
            // Only a write after a reply ends the exchange; writes in a row join into one command.
            if (!current.reply.empty()) {
                script.push_back(std::move(current));
                // A moved-from exchange has no dependable contents, so it is reset before reuse.
                current = {};
            }
            if (current.command.empty())
                current.lineNumber = event.lineNumber;
            current.command += event.bytes;
            commandEnd = lastRead = event.micros;
        } else if (isMeterOutput(event.kind)) {
            // Uses the time of the read before, not of this one. A command written at 1000 µs with
            // reads at 5000 and 9000 gives delays of 0 and 4000.
            current.reply.push_back(
                {event.bytes, std::chrono::microseconds(lastRead - commandEnd)});
            lastRead = event.micros;
        } else if (event.kind == wiretrace::EventKind::Lost) {
            current.lostAtLine = event.lineNumber;
            break;
        }
    }
    // The last exchange has no later write to close it, and may lack a reply.
    if (!current.command.empty() || !current.reply.empty())
        script.push_back(std::move(current));
    for (std::size_t i = 1; i < script.size(); ++i)
        script[i].clockDigits = leadingClockDigits(script[i - 1], script[i].command);
    return script;
}

} // namespace qx740sim
