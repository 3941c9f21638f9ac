// SPDX-License-Identifier: GPL-3.0-or-later
// A wire trace a user sends: read whole or refused with a line number, and a
// trace that reads is replayed in full when the program sends its own commands.
#include "fuzz_check.h"
#include "trace_replayer.h"
#include "wire_trace_reader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

using namespace qx740sim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string error;
    const auto trace = wiretrace::parseWireTrace(
        std::string_view(reinterpret_cast<const char *>(data), size), error);
    if (!trace) {
        FUZZ_CHECK(error.starts_with("line "));
        return 0;
    }
    std::uint64_t last = 0;
    for (const wiretrace::TraceEvent &event : trace->events) {
        FUZZ_CHECK(event.micros >= last);
        FUZZ_CHECK(event.bytes.size() <= wiretrace::MaxBytesPerLine);
        last = event.micros;
    }

    std::ostringstream report;
    TraceReplayer replayer(replayScript(*trace), TraceReplayer::Pace::Fast, report);
    PacedOutput output(9600);
    const auto now = PacedOutput::Clock::now();
    replayer.start(now, output);
    for (const ReplayExchange &exchange : replayScript(*trace))
        replayer.receive(exchange.command, now, output);
    FUZZ_CHECK(replayer.outcome() == TraceReplayer::Outcome::Whole);
    replayer.receive("?", now, output);
    FUZZ_CHECK(replayer.outcome() == TraceReplayer::Outcome::Unseen);
    FUZZ_CHECK(output.pending().empty());
    return 0;
}
