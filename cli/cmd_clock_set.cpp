// SPDX-License-Identifier: GPL-3.0-or-later
// clock set: the meter's clock set to the PC's time, or to a given one.
#include "cli_command.h"
#include "cli_run.h"
#include "clock_print.h"
#include "exit_code.h"
#include "instrument_clock.h"
#include "meter_reply.h"
#include "meter_steps.h"

namespace {
const QString To = QStringLiteral("to");
const QString ToFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime givenTime(const ParsedOptions &options) {
    return QDateTime::fromString(options.value(To), ToFormat);
}

QString checkClockSetArguments(const ParsedOptions &options) {
    if (options.isSet(To) && !givenTime(options).isValid())
        return QStringLiteral("--to takes a time as \"YYYY-MM-DD HH:MM:SS\", not '%1'")
            .arg(options.value(To));
    return {};
}

// As the Setup dialog's "&Adust": the block once the meter said "OKAY", then
// the clock read back after a moment.
int clockSet(CliRun &run, const ParsedOptions &options) {
    identifyMeter(run);
    const std::optional<QDateTime> given =
        options.isSet(To) ? std::optional(givenTime(options)) : std::nullopt;
    // The PC's clock is read once the meter has said "OKAY", so the meter is
    // set to the time the block leaves.
    QByteArray block;
    const auto readClock = [&block, &given] {
        block = clockBlock(given.value_or(QDateTime::currentDateTime()));
    };
    const QByteArray reply = run.exchange().transmitBlock("t", block, readClock);
    if (reply != ResultWord::Okay)
        return run.fail(ExitNoAnswer, run.exchange().failureWithReason(QStringLiteral(
                                          " There was a problem while adjusting time.")));
    for (int i = 0; i < ClockSettlePasses; ++i)
        run.pacer().pass();
    const QByteArray readBack = run.exchange().exchangeWhenFree("T", 10);
    RecordEvent event = run.stampedEvent(EventKind::ClockSet);
    event.clockSent = block;
    event.clockRead = isLinkFailure(readBack) ? QByteArray() : readBack;
    run.record(event);
    run.out().document().insert(QStringLiteral("sent"), QString::fromLatin1(block));
    if (isLinkFailure(readBack)) {
        run.out().status(QStringLiteral("The clock was set; reading it back failed (%1).")
                             .arg(QString::fromLatin1(readBack)));
        return ExitDone;
    }
    printClockSnapshot(run.out(), readBack);
    return ExitDone;
}

const CliCommandRegistration clockSetCommand{{
    .words = {QStringLiteral("clock"), QStringLiteral("set")},
    .synopsis = QStringLiteral("[--to \"YYYY-MM-DD HH:MM:SS\"]"),
    .summary = QStringLiteral("Set the meter's clock to the PC's time or the one given."),
    .options = {{{To},
                 QStringLiteral("TIME"),
                 QStringLiteral("Set this time instead of the PC's (\"2027-09-24 14:05:09\").")}},
    .run = clockSet,
    .check = checkClockSetArguments,
}};
} // namespace
