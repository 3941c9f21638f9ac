// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_memory_read.h"

#include "cli_run.h"
#include "meter_memory.h"
#include "meter_reply.h"

// Wraps the reading of free memory over the run's exchange, a different overload of the same name,
// and turns a failure into a printed error.
std::optional<int> readFreeMemory(CliRun &run) {
    const MemoryReading reading = readFreeMemory(run.exchange());
    // Any other answer is shown percent-encoded with spaces kept, so a carriage return appears as
    // %0D.
    if (isLinkFailure(reading.answer))
        run.out().error(
            withReason(QStringLiteral("Problem... %1 while reading the 740QX's free memory.")
                           .arg(QString::fromLatin1(reading.answer)),
                       reading.reason));
    else if (!reading.done)
        run.out().error(
            QStringLiteral("The 740QX did not tell its free memory: it answered \"%1\".")
                .arg(QString::fromLatin1(reading.answer.toPercentEncoding(" "))));
    return reading.count;
}
