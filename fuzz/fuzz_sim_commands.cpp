// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's side of the line: whatever the program (or line noise) sends
// is taken as commands and blocks by the meter model. Each input is a fault
// byte, then steps of: time passed, length, that many bytes received.
#include "factory_blocks.h"
#include "fault_mode.h"
#include "fuzz_check.h"
#include "meter_model.h"
#include "meter_settings.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

using namespace qx740sim;

namespace {

// Every fault but the several-hundred-kilobyte log, which only makes a run slow.
FaultKind faultOf(std::uint8_t byte) {
    const auto kind = FaultKind(byte % (int(FaultKind::BigDump) + 1));
    return kind == FaultKind::BigDump ? FaultKind::None : kind;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    MeterConfig config;
    config.fault.kind = faultOf(data[0]);
    config.historyRecords = 5;
    WallTime now = std::chrono::sys_days{std::chrono::year{2027} / 9 / 24};
    MeterModel meter(config, now);

    std::size_t at = 1;
    while (at + 2 <= size) {
        // Up to a quarter minute a step: every "D" writes out the whole log, and a
        // long one only slows a run. The clock block reaches any time of day.
        now += std::chrono::seconds(data[at] % 16);
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        at += 2;
        meter.receive(std::string_view(reinterpret_cast<const char *>(data + at), length), now);
        at += length;
        FUZZ_CHECK(meter.settingsBlock().size() == SettingsBlockSize);
        FUZZ_CHECK(meter.rfTable().size() == RfTableSize);
    }
    return 0;
}
