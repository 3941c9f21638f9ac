// SPDX-License-Identifier: GPL-3.0-or-later
// clock get: the meter's clock as the Setup dialog shows it.
#include "cli_command.h"
#include "cli_run.h"
#include "clock_print.h"
#include "exit_code.h"
#include "meter_reply.h"

namespace {
int clockGet(CliRun &run, const ParsedOptions &) {
    const QByteArray reply = run.exchange().exchangeWhenFree("T", 10);
    if (isLinkFailure(reply))
        return run.fail(ExitNoAnswer,
                        run.exchange().failureWithReason(
                            QStringLiteral("Problem... %1 while reading the 740QX's clock.")
                                .arg(QString::fromLatin1(reply))));
    printClockSnapshot(run.out(), reply);
    return ExitDone;
}

const CliCommandRegistration clockGetCommand{{
    .words = {QStringLiteral("clock"), QStringLiteral("get")},
    .summary = QStringLiteral("Print the meter's clock."),
    .run = clockGet,
}};
} // namespace
