// SPDX-License-Identifier: GPL-3.0-or-later
// The log text as the meter sends it or a data text file holds it, read as
// readings: whatever the bytes, each reading has a real time and a finite
// value, and the lines not understood are counted by their places in the
// text, none of them kept whole.
#include "fuzz_check.h"
#include "log_readings.h"
#include "read_as_text.h"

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
    FUZZ_CHECK(read.lineCount <= lines);
    int previous = 0;
    qsizetype counted = 0;
    for (const LineRun &run : read.notUnderstood) {
        FUZZ_CHECK(run.first > previous && run.last >= run.first && run.last <= read.lineCount);
        counted += run.last - run.first + 1;
        previous = run.last;
    }
    FUZZ_CHECK(counted == read.notUnderstoodCount);
    // A "#" ends a log within a line: each piece holds one reading at most.
    FUZZ_CHECK(read.records.size() + read.notUnderstoodCount <= lines + text.count('#'));
    FUZZ_CHECK(read.excerpts.size() <= std::min<qsizetype>(3, read.notUnderstoodCount));
    for (const LineExcerpt &excerpt : read.excerpts)
        FUZZ_CHECK(excerpt.text.size() <= 41);
    FUZZ_CHECK(read.logIntervalSeconds >= 0);
    FUZZ_CHECK(!readAsText(read).isEmpty());
    return 0;
}
