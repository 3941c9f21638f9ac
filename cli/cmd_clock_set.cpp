// SPDX-License-Identifier: GPL-3.0-or-later
// clock set: the meter's clock set to the PC's time, or to a given one.
#include "cli_command.h"
#include "cli_run.h"
#include "clock_print.h"
#include "exit_code.h"
#include "instrument_clock.h"
#include "meter_clock.h"
#include "meter_steps.h"

namespace {
// Sets the meter's clock, records that it was set, and prints what the meter then reads. The --to
// text is parsed twice: by the argument check, which turns down bad times, and again by clockSet,
// which relies on that check and does not test the time itself. The event is recorded before the
// read-back is judged, so a clock that was set leaves its event even when the read-back is missing
// or malformed.
const QString To = QStringLiteral("to");
const QString ToFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime givenTime(const ParsedOptions &options) {
    return QDateTime::fromString(options.value(To), ToFormat);
}

QString checkClockSetArguments(const ParsedOptions &options) {
    if (!options.isSet(To))
        return {};
    const QDateTime given = givenTime(options);
    // A date that does not exist, such as 2027-02-30, also parses as invalid.
    if (!given.isValid())
        return QStringLiteral("--to takes a time as \"YYYY-MM-DD HH:MM:SS\", not '%1'")
            .arg(options.value(To));
    // The meter keeps two digits of the year: 2100 would be taken for 2000.
    if (given.date().year() < 2000 || given.date().year() > 2099)
        return QStringLiteral("--to: the 740QX keeps two digits of the year; give a year from "
                              "2000 to 2099, not %1")
            .arg(given.date().year());
    return {};
}

// As the Setup dialog's "&Adust": the block once the meter said "OKAY", then
// the clock read back after a moment.
int clockSet(CliRun &run, const ParsedOptions &options) {
    // Comes first because the event below is stamped for the meter the settings in hand name.
    identifyMeter(run);
    const std::optional<QDateTime> given =
        options.isSet(To) ? std::optional(givenTime(options)) : std::nullopt;
    // A callback and not a value: without --to, the PC's time is taken when setMeterClock asks for
    // it, not before the exchange with the meter began.
    const ClockSetting setting = setMeterClock(run.exchange(), run.pacer(), [&given] {
        return given.value_or(QDateTime::currentDateTime());
    });
    if (!setting.done)
        return run.fail(ExitNoAnswer, failureWords(setting));
    RecordEvent event = run.stampedEvent(EventKind::ClockSet);
    event.clockSent = setting.sent;
    event.clockRead = setting.readBack;
    run.record(event);
    run.out().document().insert(QStringLiteral("sent"), QString::fromLatin1(setting.sent));
    // An empty read-back is no failure of the command, only a status line; the document then holds
    // "sent" without a date or time.
    if (setting.readBack.isEmpty()) {
        run.out().status(QStringLiteral("The clock was set; reading it back failed (%1).")
                             .arg(QString::fromLatin1(setting.readBackAnswer)));
        return ExitDone;
    }
    if (!isClockReading(setting.readBack))
        return run.fail(ExitNoAnswer, malformedClockText(setting.readBack));
    printClockSnapshot(run.out(), setting.readBack);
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
