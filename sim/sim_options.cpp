// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_options.h"

#include "data_log.h"
#include "serial_endpoint.h"

#include <charconv>

namespace qx740sim {
namespace {

// Turns the command line's words into one SimOptions, or into a message about the first word or
// pairing that cannot be used. parseOptions walks the words, settles the bare switches itself and
// hands a name with its value to applyOption, which checks the value before storing it. Options
// that contradict each other are compared only after the last word, so their order on the command
// line does not matter. usageText repeats the ranges and defaults by hand and has to change
// together with the checks here and the defaults in SimOptions.
std::optional<int> wholeNumber(const std::string &text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and does not call that an error: "12x"
    // gives 12 with `end` at the x. Comparing `end` with the text's end refuses such input, and a
    // number too large for int comes back as an error. "-5" passes, so callers check the lower
    // bound themselves.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A refused value leaves its option as it was, since the store follows the check. An option given
// twice keeps the last value, and the path options take their text unchecked.
bool applyOption(SimOptions &options, const std::string &name, const std::string &value,
                 std::string &error) {
    if (name == "--baud") {
        const auto baud = wholeNumber(value);
        if (!baud || !isMeterBaudRate(*baud)) {
            error = "--baud takes 150, 300, 600, 1200, 2400, 4800 or 9600, not " + value;
            return false;
        }
        options.baud = *baud;
        // Tells a 9600 that was typed from the 9600 that is merely the default, which `baud` alone
        // cannot show.
        options.baudGiven = true;
    } else if (name == "--fault") {
        const auto fault = parseFaultMode(value);
        if (!fault) {
            error = "unknown fault mode " + value;
            return false;
        }
        options.fault = *fault;
    } else if (name == "--log-records") {
        const auto records = wholeNumber(value);
        // Both ends are allowed: 0 starts with an empty log, and Capacity itself fills it.
        if (!records || *records < 0 || *records > DataLog::Capacity) {
            error =
                "--log-records takes 0 to " + std::to_string(DataLog::Capacity) + ", not " + value;
            return false;
        }
        options.logRecords = *records;
    } else if (name == "--slow-pause") {
        const auto pause = wholeNumber(value);
        if (!pause || *pause < 1 || *pause > 60000) {
            error = "--slow-pause takes 1 to 60000 milliseconds, not " + value;
            return false;
        }
        options.slowPause = std::chrono::milliseconds(*pause);
    } else if (name == "--link") {
        options.linkPath = value;
    } else if (name == "--device") {
        options.devicePath = value;
    } else if (name == "--record") {
        options.recordPath = value;
    } else if (name == "--state") {
        options.stateDir = value;
    } else if (name == "--replay") {
        options.replayPath = value;
    } else {
        // A bare switch written with a value ends here too: "--only-baud=1" is not the word
        // parseOptions compares with, so it is split at the equals sign and refused as
        // "--only-baud".
        error = "unknown option " + name;
        return false;
    }
    return true;
}

} // namespace

std::optional<SimOptions> parseOptions(const std::vector<std::string> &args, std::string &error) {
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Asking for help does not end the parse, so a bad word after it still makes the whole
        // command line fail.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--only-baud") {
            options.onlyAtBaud = true;
            continue;
        }
        if (arg == "--replay-fast") {
            options.replayFast = true;
            continue;
        }
        std::string name = arg;
        std::string value;
        // Only the first equals sign splits, so "--link=/tmp/a=b" gives the path "/tmp/a=b". A
        // word without the leading dashes is not split.
        if (const auto equals = arg.find('=');
            arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next word is the value whatever it looks like: "--link --help" asks for a link
            // named "--help". Advancing `i` keeps the loop from reading the value again as an
            // option.
            value = args[++i];
        } else {
            error = arg.starts_with("--") ? arg + " needs a value" : "unknown option " + arg;
            return std::nullopt;
        }
        if (!applyOption(options, name, value, error))
            return std::nullopt;
    }
    if (options.devicePath && options.linkPath) {
        error = "--link applies to the simulator's own pseudo-terminal, not to --device";
        return std::nullopt;
    }
    if (options.replayFast && !options.replayPath) {
        error = "--replay-fast needs --replay FILE";
        return std::nullopt;
    }
    // A fault mode is not optional in SimOptions, so its kind, not its presence, tells whether one
    // was asked for.
    if (options.replayPath && (options.fault.kind != FaultKind::None || options.stateDir)) {
        error = "--replay answers from the trace alone: --fault and --state do not apply";
        return std::nullopt;
    }
    return options;
}

std::string usageText() {
    return R"(Usage: qx740-sim [options]

Simulates a 740QX gas meter on a serial line. Without --device it creates a
pseudo-terminal and prints the device to open as the first line of output.

Options:
  --baud N        line rate: 150, 300, 600, 1200, 2400, 4800 or 9600 (default 9600,
                  or the traced one with --replay); replies are paced at 10 bit
                  times a byte
  --link PATH     place a symbolic link to the pseudo-terminal at PATH (removed on exit)
  --device PATH   serve a real serial port instead (raw 8N1 at --baud, RTS held up)
  --fault MODE    misbehave: silent, partial, garbage, extra, slow, nope, lamp,
                  nohash, bigdump, noise (line noise without end after
                  the log's start), flood (endless filler from the first
                  command on), hangup=N (vanish after sending N bytes),
                  flip=N (the lowest bit of byte N of every settings block
                  and RF table sent flipped) or flip-once=N (of the first one
                  sent only)
  --slow-pause MS the pause between the bursts of --fault slow (default 500)
  --log-records N records in the data log at start (default 30, at most 4095);
                  more are logged while it runs, at the settings' interval
  --only-baud     ignore bytes that arrive while the line is set to another rate
                  than --baud, as a real meter hears only noise then (on a
                  pseudo-terminal the rate the program chose is read from it)
  --record FILE   append every byte received to FILE
  --state DIR     load DIR/settings.bin and DIR/rftable.bin at start if present,
                  and rewrite them whenever the meter receives a new block
  --replay FILE   answer as the meter in the wire trace FILE did: each command
                  the program sends in the trace's order gets the bytes sent
                  for it then, with the trace's timing; a command the trace
                  does not have next is reported and left unanswered, and so
                  is everything after it (exit status 2; 3 when the program
                  stopped before the trace's last command)
  --replay-fast   with --replay: answer as fast as the line allows
  --help          show this text
)";
}

} // namespace qx740sim
