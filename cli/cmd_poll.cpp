// SPDX-License-Identifier: GPL-3.0-or-later
// poll: the live reading as the run window polls it, as CSV lines on
// standard output as they come.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "poll_job.h"
#include "run_csv_file.h"
#include "stop_signals.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

namespace {
// Polls the meter at a fixed interval and hands on each reading twice: as a CSV line when it
// comes, and as an object in an array that enters the JSON document at the end. pollSchedule turns
// the options into a count and an interval; the argument check uses its error, and poll then
// parses again without looking at the error, relying on that check. PollJob does the timing and
// calls back for each reading.
const QString Count = QStringLiteral("count");
const QString Interval = QStringLiteral("interval");
// Not faster than the meter answers at 150 baud, nor slower than an hour.
constexpr double ShortestInterval = 0.1;
// Both bounds are themselves allowed.
constexpr double LongestInterval = 3600;

// The initial values are what a command line without options gets: no limit, one reading a second.
struct Schedule {
    int count = 0; // 0: until stopped
    std::chrono::milliseconds interval{1000};
    QString error; // a usage error, or empty
};

// A row of the run window's CSV as a line of standard output: its fields,
// without the file's CR LF.
QList<QByteArray> rowFields(const QDateTime &polledAt, float value) {
    // The fields are used by position, 0 for the time and 1 for the value, so a change to the
    // row's columns must be followed in poll.
    return runCsvRow(polledAt, value).trimmed().split(',');
}

Schedule pollSchedule(const ParsedOptions &options) {
    Schedule schedule;
    bool countOk = true;
    if (options.isSet(Count))
        schedule.count = options.value(Count).toInt(&countOk);
    // An explicit --count 0 is refused, since 0 stands for no limit inside the schedule and would
    // poll until stopped. The text "abc" fails through countOk.
    if (!countOk || (options.isSet(Count) && schedule.count < 1)) {
        schedule.error = QStringLiteral("--count takes a whole number of readings, not %1.")
                             .arg(options.value(Count));
        return schedule;
    }
    bool intervalOk = true;
    const double seconds =
        options.isSet(Interval) ? options.value(Interval).toDouble(&intervalOk) : 1;
    if (!intervalOk || !(seconds >= ShortestInterval && seconds <= LongestInterval))
        schedule.error = QStringLiteral("--interval takes seconds from %1 to %2, not %3.")
                             .arg(ShortestInterval)
                             .arg(LongestInterval)
                             .arg(options.value(Interval));
    else
        schedule.interval = std::chrono::milliseconds(std::llround(seconds * 1000));
    return schedule;
}

int poll(CliRun &run, const ParsedOptions &options) {
    const Schedule schedule = pollSchedule(options);
    CliOutput &out = run.out();
    // Printed before the first poll, so the header is there even when no reading follows.
    out.text(QString::fromLatin1(runCsvHeader().trimmed()));
    QJsonArray readings;
    PollJob job(run.exchange(), schedule.count, schedule.interval);
    const PollJob::Outcome outcome = job.run([&](const QDateTime &polledAt, float value) {
        const QList<QByteArray> fields = rowFields(polledAt, value);
        out.text(QString::fromLatin1(fields.join(',')));
        // The number is read back from the CSV field and not taken from the float, so both outputs
        // carry the same digits; a float of 0.1 widened to double would give 0.10000000149.
        readings.append(QJsonObject{{QStringLiteral("time"), QString::fromLatin1(fields[0])},
                                    {QStringLiteral("ppm"), fields[1].toDouble()}});
    });
    // Inserted before the outcome is judged, so the readings taken before a failure or a stop stay
    // in the document.
    out.document().insert(QStringLiteral("readings"), readings);
    // A failure is reported ahead of a stop signal when the outcome holds both.
    if (outcome.failure)
        return run.fail(ExitNoAnswer, *outcome.failure);
    if (outcome.stopSignal != 0)
        return StopSignals::exitStatus(outcome.stopSignal);
    return ExitDone;
}

const CliCommandRegistration pollCommand{{
    .words = {QStringLiteral("poll")},
    .synopsis = QStringLiteral("[--count N] [--interval S]"),
    .summary = QStringLiteral("Print the live reading as CSV lines until stopped or N readings."),
    .description = QStringLiteral(
        "Asks the meter for its reading (\"P\") at once and then every S seconds\n"
        "(default 1, as the Run Window), and prints a header line, then a line per\n"
        "reading: the PC's local time in ISO 8601 with its UTC offset, and the value\n"
        "in ppm, as the Run Window's Export CSV writes them. A reply that stops the\n"
        "window's poll (\"QX is not in the run screen!\", a meter that does not\n"
        "answer) ends it with status 3. Ctrl+C or SIGTERM ends it after the reading\n"
        "on its way, with status 130 (SIGTERM: 143, SIGHUP: 129)."),
    .options = {{{Count}, QStringLiteral("N"), QStringLiteral("Stop after N readings.")},
                {{Interval},
                 QStringLiteral("S"),
                 QStringLiteral("Seconds between polls, from 0.1 to 3600 (default 1).")}},
    .run = poll,
    .check = [](const ParsedOptions &options) { return pollSchedule(options).error; },
}};
} // namespace
