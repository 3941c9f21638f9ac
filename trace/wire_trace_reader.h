// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads a wire trace: every byte that crossed the line to and from the meter,
// one event a line, as the program records it. Whatever the file holds, the
// reader either returns the events or says which line is wrong and why.
namespace wiretrace {

// The newest format this reader understands; a trace may be older, never newer.
inline constexpr int FormatVersion = 1;
inline constexpr std::string_view FirstLinePrefix = "QXLink wire trace ";
inline constexpr std::size_t MaxBytesPerLine = 32;
// Larger than any session's trace: a 4 MB log is about 13 MB of text.
inline constexpr std::uint64_t MaxFileBytes = 256ULL * 1024 * 1024;

enum class EventKind {
    Written, // ">": bytes the program wrote to the meter
    Read,    // "<": bytes the program read from the meter
    Dropped, // "drop": bytes received from the meter and discarded unread
    Open,    // "open <device> <line settings>"
    Close,   // "close"
    Speed,   // "speed <line settings>"
    Lines,   // "lines cts=0|1"
    Lost,    // "lost <reason>": the device went away
    Note,    // "note <text>"
};

struct TraceEvent {
    std::uint64_t micros = 0; // since the trace's first event
    EventKind kind = EventKind::Note;
    std::string bytes; // Written, Read, Dropped
    std::string text;  // the rest of the line for Open, Speed, Lost and Note
    bool cts = false;  // Lines
    int lineNumber = 0;
};

struct WireTrace {
    int version = FormatVersion;
    std::vector<std::pair<std::string, std::string>> header; // "# key: value", in order
    std::vector<TraceEvent> events;

    // The value of header line `key`; empty when there is none.
    std::string headerValue(std::string_view key) const;
};

// Nothing, and "line N: why" in `error`, for text that is no trace this reader
// can take whole: not a trace, a newer format, a corrupt line, or cut short.
std::optional<WireTrace> parseWireTrace(std::string_view text, std::string &error);

// The same for a file; `error` then starts with the path.
std::optional<WireTrace> readWireTraceFile(const std::string &path, std::string &error);

// The rate of line settings such as "9600,n,8,1"; nothing when they hold none.
std::optional<int> baudOfLineSettings(std::string_view settings);

} // namespace wiretrace
