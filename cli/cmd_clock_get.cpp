// SPDX-License-Identifier: GPL-3.0-or-later
// clock get: the meter's clock as the Setup dialog shows it.
#include "cli_command.h"
#include "cli_run.h"
#include "clock_print.h"
#include "exit_code.h"
#include "instrument_clock.h"
#include "meter_clock.h"

namespace {
// Reads the clock in one exchange and prints it, or ends with ExitNoAnswer in two cases that are
// worded apart: the exchange failed, or it succeeded with bytes that are no clock reading.
int clockGet(CliRun &run, const ParsedOptions &) {
    const ProcedureResult read = readMeterClock(run.exchange());
    if (!read.done)
        return run.fail(ExitNoAnswer,
                        withReason(QStringLiteral("Problem... %1 while reading the 740QX's clock.")
                                       .arg(QString::fromLatin1(read.answer)),
                                   read.reason));
    // Checked here because printClockSnapshot splits and prints whatever reply it is given.
    if (!isClockReading(read.answer))
        return run.fail(ExitNoAnswer, malformedClockText(read.answer));
    printClockSnapshot(run.out(), read.answer);
    return ExitDone;
}

const CliCommandRegistration clockGetCommand{{
    .words = {QStringLiteral("clock"), QStringLiteral("get")},
    .summary = QStringLiteral("Print the meter's clock."),
    .run = clockGet,
}};
} // namespace
