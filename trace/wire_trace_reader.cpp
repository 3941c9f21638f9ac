// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_trace_reader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wiretrace {
namespace {

// A line's words as a reader shows them: control bytes spelled out, long
// ones cut, so a corrupt line is visible in the message.
std::string shown(std::string_view text) {
    // Counts bytes of the input, not of the output: an escaped byte takes four characters, so
    // forty of them give 160.
    constexpr std::size_t Longest = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < Longest; ++i) {
        // Plain char may be signed. Without the cast a byte from 0x80 up would be negative, pass
        // for a control byte and index Hex out of range.
        const auto byte = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped too, so that neither can be taken for the
        // closing quote or for an escape. A tab comes out as \x09.
        if (byte < 0x20 || byte == 0x7f || byte == '"' || byte == '\\') {
            static constexpr char Hex[] = "0123456789abcdef";
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (text.size() > Longest)
        out += "...";
    return out + '"';
}

// Takes the text as a whole or not at all: empty text, a leading blank or plus sign, trailing
// characters ("12x") and a value too large for Number all give nothing. A signed Number still
// accepts a minus, so callers check the range themselves.
template <class Number> std::optional<Number> decimal(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Gives -1 for anything else, upper-case A to F included.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Two lower-case hex digits a byte, single spaces between, at least one byte.
bool parseHexBytes(std::string_view data, std::string &bytes, std::string &error) {
    if (data.empty()) {
        error = "no bytes after the event";
        return false;
    }
    // The bound is <=, not <, so that a trailing space is caught. For "41 " the second round
    // starts at 3, the size, finds an empty word and refuses the line; for "41" the position is
    // already 3, past the size of 2, and the loop ends.
    for (std::size_t at = 0; at <= data.size();) {
        // With no space left find gives npos, which min turns into the end of the data.
        const std::size_t end = std::min(data.find(' ', at), data.size());
        const std::string_view word = data.substr(at, end - at);
        if (word.empty()) {
            error = "bytes must be separated by single spaces";
            return false;
        }
        // The length is checked before the word is indexed, as it may be a single character.
        const int high = word.size() == 2 ? hexDigit(word[0]) : -1;
        const int low = word.size() == 2 ? hexDigit(word[1]) : -1;
        if (high < 0 || low < 0) {
            error = shown(word) + " is not a byte (two lower-case hex digits)";
            return false;
        }
        // "7f" gives 7 * 16 + 15 = 127.
        bytes += static_cast<char>(high * 16 + low);
        at = end + 1;
    }
    // 32 bytes pass, 33 do not.
    if (bytes.size() > MaxBytesPerLine) {
        error = std::to_string(bytes.size()) + " bytes on one line, more than " +
                std::to_string(MaxBytesPerLine);
        return false;
    }
    return true;
}

struct KindName {
    std::string_view name;
    EventKind kind;
};
// Names are matched whole and by case. A kind missing from this table is reported as an unknown
// event, even if parseEventData handles it.
constexpr KindName KindNames[] = {
    {">", EventKind::Written},   {"<", EventKind::Read},      {"drop", EventKind::Dropped},
    {"open", EventKind::Open},   {"close", EventKind::Close}, {"speed", EventKind::Speed},
    {"lines", EventKind::Lines}, {"lost", EventKind::Lost},   {"note", EventKind::Note},
};

// What follows the kind, checked as that kind wants it.
bool parseEventData(TraceEvent &event, std::string_view data, std::string &error) {
    // Expects event.kind to be set already. A false return comes with a reason in error for each
    // kind that can refuse its data.
    switch (event.kind) {
    case EventKind::Written:
    case EventKind::Read:
    case EventKind::Dropped:
        return parseHexBytes(data, event.bytes, error);
    case EventKind::Open:
    case EventKind::Speed:
        if (data.empty())
            error = "no line settings after the event";
        event.text = data;
        return !data.empty();
    case EventKind::Close:
        if (!data.empty())
            error = "nothing may follow \"close\", not " + shown(data);
        return data.empty();
    case EventKind::Lines:
        if (data != "cts=0" && data != "cts=1") {
            error = "\"lines\" takes cts=0 or cts=1, not " + shown(data);
            return false;
        }
        event.cts = data == "cts=1";
        return true;
    // The text may be empty here, unlike for Open and Speed.
    case EventKind::Lost:
    case EventKind::Note:
        event.text = data;
        return true;
    }
    return false;
}

// "<µs> <kind>[ <data>]", its time no earlier than `earliest`.
bool parseEvent(std::string_view line, std::uint64_t earliest, TraceEvent &event,
                std::string &error) {
    // "1500 < 4f 4b" splits into the time 1500, the kind "<" and the data "4f 4b", the bytes of
    // "OK". Only the first two spaces divide; later ones belong to the data.
    const std::size_t timeEnd = line.find(' ');
    const std::string_view time = line.substr(0, timeEnd);
    const auto micros = decimal<std::uint64_t>(time);
    if (!micros) {
        error = "the time " + shown(time) + " is not a whole number of microseconds";
        return false;
    }
    // Equal times are accepted, since two events may fall in the same microsecond.
    if (*micros < earliest) {
        error = "the time " + std::string(time) + " goes back before the line above's " +
                std::to_string(earliest);
        return false;
    }
    event.micros = *micros;
    // The npos check is needed: npos + 1 wraps to 0, and the whole line would be read again as
    // what follows the time.
    const std::string_view rest = timeEnd == std::string_view::npos ? "" : line.substr(timeEnd + 1);
    const std::size_t kindEnd = rest.find(' ');
    const std::string_view kind = rest.substr(0, kindEnd);
    const std::string_view data = kindEnd == std::string_view::npos ? "" : rest.substr(kindEnd + 1);
    for (const KindName &known : KindNames)
        if (known.name == kind) {
            // Set first, as parseEventData chooses its checks by it.
            event.kind = known.kind;
            return parseEventData(event, data, error);
        }
    error = kind.empty() ? std::string("no event after the time") : "unknown event " + shown(kind);
    return false;
}

bool parseFirstLine(std::string_view line, int &version, std::string &error) {
    const std::string expected = std::string(FirstLinePrefix) + std::to_string(FormatVersion);
    if (!line.starts_with(FirstLinePrefix)) {
        error = "not a QXLink wire trace: it must begin with \"" + expected + "\"";
        return false;
    }
    const auto number = decimal<int>(line.substr(FirstLinePrefix.size()));
    // Rules out 0 and the negative numbers that decimal<int> lets through.
    if (!number || *number < 1) {
        error = "not a QXLink wire trace: " + shown(line) + " names no format version";
        return false;
    }
    if (*number > FormatVersion) {
        error = "written by a newer QXLink, format version " + std::to_string(*number) +
                " (this one reads version " + std::to_string(FormatVersion) + ")";
        return false;
    }
    version = *number;
    return true;
}

// "# key: value" before the first event.
std::optional<std::pair<std::string, std::string>> headerLine(std::string_view line) {
    if (!line.starts_with("# "))
        return std::nullopt;
    // The first ": " divides, so a value may hold another: "# a: b: c" gives the key "a" and the
    // value "b: c". An empty key makes the line a plain comment, not an error.
    const std::size_t colon = line.find(": ", 2);
    if (colon == std::string_view::npos || colon == 2)
        return std::nullopt;
    return std::pair{std::string(line.substr(2, colon - 2)), std::string(line.substr(colon + 2))};
}

// Reads one line into `trace`.
bool parseLine(std::string_view line, int lineNumber, WireTrace &trace, std::string &error) {
    // Once an event has been read, lines with # are skipped whatever they hold, so the header
    // cannot grow in the middle of a trace.
    if (line.starts_with('#')) {
        if (trace.events.empty())
            if (auto entry = headerLine(line))
                trace.header.push_back(std::move(*entry));
        return true;
    }
    if (line.empty()) {
        error = "an empty line, which no trace holds";
        return false;
    }
    TraceEvent event;
    event.lineNumber = lineNumber;
    // The last event's time is the lower bound for this one, which keeps the events in time order;
    // the first is measured against 0.
    if (!parseEvent(line, trace.events.empty() ? 0 : trace.events.back().micros, event, error))
        return false;
    trace.events.push_back(std::move(event));
    return true;
}

// The whole of a regular file no larger than any trace; a device, a pipe or a
// folder is refused before anything is read from it.
std::optional<std::string> fileText(const std::string &path, std::string &error) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe; the check below
    // then refuses it. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    // A failure is kept in why instead of returned at once, so that all paths past the open reach
    // the one close. The system's message is taken before close can change errno.
    std::string text, why;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        why = "not a file";
    else if (static_cast<std::uint64_t>(status.st_size) > MaxFileBytes)
        why = "larger than any wire trace (" + std::to_string(MaxFileBytes >> 20) + " MB)";
    else
        text.resize(static_cast<std::size_t>(status.st_size));
    std::size_t have = 0;
    // One read may return less than was asked, so it goes on until the size from fstat is reached.
    // An interrupted read (EINTR) matches none of the branches and is simply tried again. Bytes
    // appended after the fstat are not read.
    while (why.empty() && have < text.size()) {
        const ssize_t count = ::read(fd, text.data() + have, text.size() - have);
        if (count < 0 && errno != EINTR)
            why = std::strerror(errno);
        else if (count > 0)
            have += static_cast<std::size_t>(count);
        else if (count == 0)
            break; // shorter than it was: what is there is read, and judged
    }
    ::close(fd);
    if (!why.empty()) {
        error = why;
        return std::nullopt;
    }
    // Drops the zero bytes left by the first resize when the file turned out shorter.
    text.resize(have);
    return text;
}

} // namespace

// When a key occurs more than once, the first one counts.
std::string WireTrace::headerValue(std::string_view key) const {
    for (const auto &[name, value] : header)
        if (name == key)
            return value;
    return {};
}

std::optional<WireTrace> parseWireTrace(std::string_view text, std::string &error) {
    WireTrace trace;
    int lineNumber = 0;
    // Captures lineNumber by reference, so the message names the line reached when it is called.
    const auto failAt = [&](const std::string &why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    if (text.empty()) {
        // The loop that counts lines has not run yet.
        lineNumber = 1;
        return failAt("the file is empty, not a QXLink wire trace");
    }
    while (!text.empty()) {
        ++lineNumber;
        // The last line needs its line end too. Without this rule "4f 4b" cut down to "4f" would
        // pass as a complete event.
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return failAt("the trace ends in the middle of this line: it was cut short");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        std::string why;
        // The version line must come first, with not even a comment ahead of it. A trace with that
        // line and no events is accepted.
        const bool read = lineNumber == 1 ? parseFirstLine(line, trace.version, why)
                                          : parseLine(line, lineNumber, trace, why);
        if (!read)
            return failAt(why);
    }
    return trace;
}

std::optional<WireTrace> readWireTraceFile(const std::string &path, std::string &error) {
    std::optional<WireTrace> trace;
    // The text may go once parsing is done: the trace holds its own strings, not views into it.
    if (const auto text = fileText(path, error))
        trace = parseWireTrace(*text, error);
    if (!trace)
        error = path + ": " + error;
    return trace;
}

std::optional<int> baudOfLineSettings(std::string_view settings) {
    // "9600,n,8,1" gives 9600. Without a comma the whole text has to be the number.
    return decimal<int>(settings.substr(0, settings.find(',')));
}

} // namespace wiretrace
