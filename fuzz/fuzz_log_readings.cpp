// SPDX-License-Identifier: GPL-3.0-or-later
// The log text as the meter sends it or a data text file holds it, read as
// readings: whatever the bytes, each reading has a real time and a finite
// value, and each line not understood is named by its place in the text.
#include "fuzz_check.h"
#include "log_readings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const LogReadings read = parseLogReadings(text, QDate(2026, 12, 15));

    for (const LogReading &reading : read.records)
        FUZZ_CHECK(reading.clock.isValid() && std::isfinite(reading.ppm));
    // A lone CR, a lone LF and a CR LF each end one line.
    const qsizetype lines = text.count('\r') + text.count('\n') - text.count("\r\n") + 1;
    int previous = 1;
    for (const UnreadLine &line : read.notUnderstood) {
        FUZZ_CHECK(line.lineNumber >= previous && line.lineNumber <= lines);
        FUZZ_CHECK(line.text.size() <= text.size());
        previous = line.lineNumber;
    }
    return 0;
}
