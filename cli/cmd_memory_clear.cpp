// SPDX-License-Identifier: GPL-3.0-or-later
// memory clear: the meter's logging memory cleared, only when asked for with --yes.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "memory_print.h"
#include "meter_memory.h"
#include "meter_steps.h"
#include "result_word.h"

namespace {
// Erases the meter's logged data behind two gates: the argument check refuses the command without
// --yes, and memoryClear refuses it when a download earlier in the same run was cut short. Only
// then is the meter identified and the reset sent; success is recorded as an event, and failure
// ends with ExitNoAnswer and no event.
const QString Yes = QStringLiteral("yes");

QString checkMemoryClearArguments(const ParsedOptions &options) {
    if (!options.isSet(Yes))
        return QStringLiteral("memory clear erases the meter's logged data, its only copy: "
                              "give --yes to clear it");
    return {};
}

// As the Report dialog's "&Reset", with --yes for its question.
int memoryClear(CliRun &run, const ParsedOptions &) {
    // Only CutShort blocks: a run without a download stands at None and may clear. Tested before
    // this function sends anything to the meter.
    if (run.logDownload() == CliRun::LogDownload::CutShort)
        return run.fail(ExitNoAnswer,
                        QStringLiteral("The log download of this run did not reach its end "
                                       "mark: the memory is not cleared."));
    // Done before the reset, as events are stamped for the meter the settings in hand name.
    identifyMeter(run);
    const MemoryReset reset = resetMemory(run.exchange());
    if (!reset.done) {
        // These three answers mean that the exchange itself failed, so the message quotes the
        // answer and its reason; for other answers failureWords words the failure.
        const bool linkFailed = reset.answer == ResultWord::CtsTimeout ||
                                reset.answer == ResultWord::WaitExceeded ||
                                reset.answer == ResultWord::Busy;
        return run.fail(ExitNoAnswer,
                        linkFailed
                            ? withReason(QStringLiteral("Problem... %1 while clearing the "
                                                        "740QX's memory. %2")
                                             .arg(QString::fromLatin1(reset.answer), reset.words),
                                         reset.reason)
                            : failureWords(reset));
    }
    run.record(EventKind::MemoryReset);
    run.out().status(QStringLiteral("The 740QX's memory is cleared."));
    run.out().document().insert(QStringLiteral("cleared"), true);
    // The count after the reset is optional: without it the memory still counts as cleared, and
    // only the free memory goes unprinted.
    if (reset.countAfter)
        printFreeMemory(run.out(), *reset.countAfter);
    return ExitDone;
}

const CliCommandRegistration memoryClearCommand{{
    .words = {QStringLiteral("memory"), QStringLiteral("clear")},
    .synopsis = QStringLiteral("--yes"),
    .summary = QStringLiteral("Clear the meter's logging memory: its logged data is lost."),
    .description =
        QStringLiteral("Refuses without --yes. After a log download earlier in the same run\n"
                       "(\"log download -o a.txt + memory clear --yes\") it clears only when that\n"
                       "download reached the log's end mark."),
    .options = {{{Yes}, {}, QStringLiteral("Clear it: the logged data is lost.")}},
    .destroysData = true,
    .run = memoryClear,
    .check = checkMemoryClearArguments,
}};
} // namespace
