// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_steps.h"

#include "block_agreement.h"
#include "cli_run.h"
#include "meter_commands.h"
#include "meter_reply.h"
#include "meter_rf_table.h"
#include "meter_settings.h"
#include "result_word.h"
#include "rf_table_codec.h"
#include "rf_table_file_procedures.h"
#include "settings_file_procedures.h"
#include "setup_codec.h"

#include <QFileInfo>

namespace {
// The details are the one free text an event carries besides its payload.
void recordRetrieval(CliRun &run, EventKind kind, const CheckedBlock &read) {
    // Blocks whose values and texts agree are recorded with empty details.
    run.record(kind, read.block,
               read.disagreements.isEmpty() ? QString() : disagreementNote(read.disagreements));
}

// A procedure's outcome in its own words: progress when it worked, else the error.
bool reported(CliRun &run, const ProcedureResult &result) {
    // The result is passed on as a bool, so callers can print and decide in one expression.
    if (result.done)
        run.out().status(result.wordsWithReason());
    else
        run.out().error(failureWords(result));
    return result.done;
}

// A block believed although its values disagree with their texts is said
// as a warning, which --quiet does not silence.
bool reportedRetrieval(CliRun &run, const ProcedureResult &result, const CheckedBlock &read) {
    // Only a retrieval that worked can become a warning; a failed one goes on to reported() and is
    // an error, whatever its disagreements.
    if (result.done && !read.disagreements.isEmpty()) {
        run.out().warning(result.wordsWithReason());
        return true;
    }
    return reported(run, result);
}

ProcedureProgress progressOf(CliRun &run) {
    // The callback holds `run` by reference and must not outlive it; here it is only handed to a
    // transfer for the length of the call.
    return [&run](const QString &text) { run.out().status(text); };
}

QString absolutePath(const QString &path) {
    // Recorded paths are made absolute because a relative one means something else once the
    // working directory changes.
    return QFileInfo(path).absoluteFilePath();
}

// A file unlike what QXLink or a 740QX writes (another file's bytes, a
// flipped bit) never reaches the meter unless the user forces it.
bool passedChecks(CliRun &run, const QString &path, const QStringList &problems,
                  FileChecks checks) {
    if (problems.isEmpty())
        return true;
    const QString found = QStringLiteral("%1 is not what QXLink or a 740QX would write:\n  %2")
                              .arg(path, problems.join(QStringLiteral("\n  ")));
    // There is no default case: a value outside the enum falls through to the final return and
    // counts as refused.
    switch (checks) {
    case FileChecks::Refuse:
        run.out().error(found +
                        QStringLiteral("\nNothing was sent; --force sends it all the same."));
        return false;
    case FileChecks::Force:
        run.out().warning(found + QStringLiteral("\nSent all the same (--force)."));
        return true;
    case FileChecks::Report:
        run.out().warning(found);
        return true;
    }
    return false;
}
} // namespace

QString failureWords(const ProcedureResult &result) {
    const QByteArray &answer = result.answer;
    // These answers get the procedure's words alone, as does one longer than 16 bytes. Any other
    // is quoted with its bytes percent-encoded except letters, digits, "-._~" and spaces, so "E 5"
    // and a carriage return show as "E 5%0D" and cannot break the line.
    const bool known = answer.isEmpty() || isLinkFailure(answer) ||
                       answer == ResultWord::SendTimeout || answer == ResultWord::Okay ||
                       answer == ResultWord::Nope || answer.size() > 16;
    if (known)
        return result.wordsWithReason();
    return result.wordsWithReason() + QStringLiteral(" The 740QX answered \"%1\".")
                                          .arg(QString::fromLatin1(answer.toPercentEncoding(" ")));
}

std::optional<CheckedBlock> retrieveSettings(CliRun &run) {
    // This is the overload taking the exchange and the definitions, not a call to itself. Marking
    // the meter as identified afterwards spares a later identifyMeter() its own read.
    const SettingsRetrieval retrieval = retrieveSettings(run.exchange(), run.defs());
    if (!reportedRetrieval(run, retrieval, retrieval.read))
        return std::nullopt;
    recordRetrieval(run, EventKind::SettingsRetrieved, retrieval.read);
    run.setMeterIdentified();
    return retrieval.read;
}

std::optional<SetupRecord> readMeterSettings(CliRun &run, const QString &otherwise) {
    Setupdef read = run.defs(); // what the block does not hold stays as the run has it
    const SettingsRetrieval retrieval = retrieveSettings(run.exchange(), read);
    if (!retrieval.done) {
        run.out().warning(retrieval.wordsWithReason() + u' ' + otherwise);
        return std::nullopt;
    }
    // Disagreements are only warned about here; the settings are still returned.
    if (!retrieval.read.disagreements.isEmpty())
        run.out().warning(retrieval.wordsWithReason());
    return read.Setup;
}

bool transmitSettings(CliRun &run) {
    const bool taken =
        reported(run, transmitSettings(run.exchange(), run.defs().Setup, progressOf(run)));
    // Only a transfer that worked is recorded, with the block encoded from the run's settings,
    // which are also what was sent.
    if (taken)
        run.record(EventKind::SettingsTransmitted, encodeSettingsBlock(run.defs().Setup));
    return taken;
}

std::optional<CheckedBlock> retrieveRFTable(CliRun &run) {
    const RFTableRetrieval retrieval = retrieveRFTable(run.exchange(), progressOf(run));
    if (!reportedRetrieval(run, retrieval, retrieval.read))
        return std::nullopt;
    // The run's table is replaced only after a successful retrieval; a failure returns above and
    // leaves the earlier one.
    run.defs().RFTable = retrieval.table;
    recordRetrieval(run, EventKind::RFTableRetrieved, retrieval.read);
    return retrieval.read;
}

bool transmitRFTable(CliRun &run) {
    const bool taken =
        reported(run, transmitRFTable(run.exchange(), run.defs().RFTable, progressOf(run)));
    if (taken)
        run.record(EventKind::RFTableTransmitted, encodeRFTable(run.defs().RFTable));
    return taken;
}

bool loadSettingsFile(CliRun &run, const QString &path, FileChecks checks) {
    const SettingsFileRead read = readSettingsFrom(path, run.defs().Setup);
    // The checks apply only to a file that could be read; a failed read skips them and has its
    // error printed by reported(). A refused file stops the expression there, so no success
    // message follows its error. The run's settings change only after both have passed.
    if ((read.done && !passedChecks(run, absolutePath(path), read.problems, checks)) ||
        !reported(run, read))
        return false;
    run.defs().Setup = read.setup;
    run.record(EventKind::SettingsFileLoaded, {}, absolutePath(path));
    return true;
}

bool saveSettingsFile(CliRun &run, const QString &path) {
    const bool saved = reported(run, saveSettingsAs(path, run.defs().Setup));
    if (saved)
        run.record(EventKind::SettingsFileSaved, {}, absolutePath(path));
    return saved;
}

void identifyMeter(CliRun &run) {
    if (run.meterIdentified())
        return;
    const CheckedBlock read =
        readCheckedBlock(run.exchange(), MeterCommands::ReadSettings, settingsBlockDisagreements);
    // A failed read is silent and does not mark the meter as identified, so the next call tries
    // again.
    if (read.outcome != CheckedBlock::Outcome::Read)
        return;
    // The block is decoded into a scratch record and only the two identifiers are copied. Decoding
    // into the run's settings would overwrite what a command had loaded there, from a file for
    // instance.
    SetupRecord meter;
    applySettingsBlock(meter, read.block);
    run.defs().Setup.InstID = meter.InstID;
    run.defs().Setup.UserID = meter.UserID;
    run.setMeterIdentified();
}

std::optional<RFTableArray> readTableFile(CliRun &run, const QString &path, FileChecks checks) {
    const RFTableFileRead read = loadRFTableFrom(path);
    // The same order as in loadSettingsFile: checks, then the outcome's words. The run's own table
    // is not touched, so the caller has to put the returned one there before transmitRFTable() can
    // send it.
    if ((read.done && !passedChecks(run, absolutePath(path), read.problems, checks)) ||
        !reported(run, read))
        return std::nullopt;
    return read.table;
}

void recordTableFileLoaded(CliRun &run, const QString &path) {
    run.record(EventKind::RFTableFileLoaded, {}, absolutePath(path));
}

bool saveTableFile(CliRun &run, const QString &path) {
    // What is written is the run's table, so it must have been retrieved or set before.
    const bool saved = reported(run, saveRFTableAs(path, run.defs().RFTable));
    if (saved)
        run.record(EventKind::RFTableFileSaved, {}, absolutePath(path));
    return saved;
}
