// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_steps.h"

#include "block_agreement.h"
#include "cli_run.h"
#include "rf_table_codec.h"
#include "rf_table_files.h"
#include "rf_transfer.h"
#include "settings_files.h"
#include "settings_transfer.h"
#include "setup_codec.h"

#include <QFileInfo>

namespace {
// The details are the one free text an event carries besides its payload.
void recordRetrieval(CliRun &run, EventKind kind, const CheckedBlock &read) {
    run.record(kind, read.block,
               read.disagreements.isEmpty() ? QString() : disagreementNote(read.disagreements));
}

// A transfer's outcome in its own words: progress when it worked, else the error.
template <typename Outcome> Outcome reported(CliRun &run, Outcome outcome) {
    if (outcome)
        run.out().status(run.host().lastStatus());
    else
        run.out().error(run.host().lastStatus());
    run.host().takeMessages(); // the status line said it already
    return outcome;
}

// A file procedure's message boxes are its errors.
void reportMessages(CliRun &run) {
    for (const QString &message : run.host().takeMessages())
        run.out().error(message);
}

// A settings file procedure's outcome: on the status line when it worked.
bool fileReported(CliRun &run, bool done) {
    reportMessages(run);
    if (done)
        run.out().status(run.host().lastStatus());
    return done;
}
} // namespace

std::optional<CheckedBlock> retrieveSettings(CliRun &run) {
    const auto read =
        reported(run, Retrieve_Settings(run.exchange(), run.host(), run.host(), run.defs()));
    if (read) {
        recordRetrieval(run, EventKind::SettingsRetrieved, *read);
        run.setMeterIdentified();
    }
    return read;
}

bool transmitSettings(CliRun &run) {
    const bool taken = reported(run, Transmit_Settings(run.exchange(), run.host(), run.defs()));
    if (taken)
        run.record(EventKind::SettingsTransmitted, encodeSettingsBlock(run.defs().Setup));
    return taken;
}

std::optional<CheckedBlock> retrieveRFTable(CliRun &run) {
    const auto read = reported(run, Retrieve_RFtable(run.exchange(), run.host(), run.defs()));
    if (read)
        recordRetrieval(run, EventKind::RFTableRetrieved, *read);
    return read;
}

bool transmitRFTable(CliRun &run) {
    const bool taken = reported(run, Transmit_RFtable(run.exchange(), run.host(), run.defs()));
    if (taken)
        run.record(EventKind::RFTableTransmitted, encodeRFTable(run.defs().RFTable));
    return taken;
}

bool loadSettingsFile(CliRun &run, const QString &path) {
    QString lastFileName;
    run.host().chooseFile(path);
    const bool loaded =
        fileReported(run, Load_Settings(run.host(), run.host(), run.defs(), lastFileName));
    if (loaded)
        run.record(EventKind::SettingsFileLoaded, {}, QFileInfo(path).absoluteFilePath());
    return loaded;
}

bool saveSettingsFile(CliRun &run, const QString &path) {
    QString lastFileName;
    run.host().chooseFile(path);
    const bool saved =
        fileReported(run, Save_Settings(run.host(), run.host(), run.defs(), lastFileName));
    if (saved)
        run.record(EventKind::SettingsFileSaved, {}, QFileInfo(path).absoluteFilePath());
    return saved;
}

void identifyMeter(CliRun &run) {
    if (run.meterIdentified())
        return;
    const CheckedBlock read =
        readCheckedBlock(run.exchange(), "S", SettingsBlockBytes, settingsBlockDisagreements);
    if (read.outcome != CheckedBlock::Outcome::Read)
        return;
    SetupRecord meter;
    applySettingsBlock(meter, read.block);
    run.defs().Setup.InstID = meter.InstID;
    run.defs().Setup.UserID = meter.UserID;
    run.setMeterIdentified();
}

std::optional<RFTableArray> loadTableFile(CliRun &run, const QString &path) {
    run.host().chooseFile(path);
    const std::optional<ChosenRFTable> chosen = loadRFTableFile(run.host(), run.defs().MsgAnswer);
    reportMessages(run);
    if (!chosen)
        return std::nullopt;
    run.record(EventKind::RFTableFileLoaded, {}, QFileInfo(path).absoluteFilePath());
    return chosen->table;
}

bool saveTableFile(CliRun &run, const QString &path) {
    run.host().chooseFile(path);
    const std::optional<QString> saved =
        saveRFTableFile(run.host(), run.defs().RFTable, run.defs().MsgAnswer);
    reportMessages(run);
    if (saved)
        run.record(EventKind::RFTableFileSaved, {}, QFileInfo(path).absoluteFilePath());
    return saved.has_value();
}
