// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_block_read.h"
#include "procedure_result.h"
#include "setup_record.h"

#include <QString>
#include <optional>

class CliRun;

// The window's transfers and file procedures as the commands run them: each
// recorded as the window records it, its failure printed in the window's words.

// Retrieve_Settings into the run's settings; nothing on a failure (printed).
std::optional<CheckedBlock> retrieveSettings(CliRun &run);
// The meter's settings as Retrieve_Settings reads them, for what a command
// shows from them (a report's alarm levels): not recorded, and the run's
// settings left as they are. Nothing on a failure, which is printed as a
// warning followed by `otherwise`, what the command does without them.
std::optional<SetupRecord> readMeterSettings(CliRun &run, const QString &otherwise);
// Transmit_Settings of the run's settings; false on a failure (printed).
bool transmitSettings(CliRun &run);
std::optional<CheckedBlock> retrieveRFTable(CliRun &run);
bool transmitRFTable(CliRun &run);

// What becomes of a file that fails the checks before it can reach the meter
// (settings/outside_block_check): its problems are printed either way.
enum class FileChecks {
    Refuse, // an error: the file is not used
    Force,  // warnings, and it is sent all the same (--force)
    Report, // warnings: it is only compared, never sent
};

// Load_Settings and Save_Settings on the file the command line named; the
// error is printed on a failure.
bool loadSettingsFile(CliRun &run, const QString &path, FileChecks checks);
bool saveSettingsFile(CliRun &run, const QString &path);
// The RF table editor's file procedures on the file the command line named:
// the table read, nothing on a failure (printed), not yet recorded (it is
// recorded under the meter it goes to); whether the run's table was saved.
std::optional<RFTableArray> readTableFile(CliRun &run, const QString &path, FileChecks checks);
void recordTableFileLoaded(CliRun &run, const QString &path);
bool saveTableFile(CliRun &run, const QString &path);

// A failure's words for the command line, with the meter's reply as it came
// when it was neither a result word nor "NOPE" (the rest of another reply,
// noise), so that a script's log shows what the meter said.
QString failureWords(const ProcedureResult &result);

// Reads the meter's identifiers into the run's settings, once, so that the
// events of a command that retrieves no settings (clock, memory) are recorded
// under the meter they concern. Not recorded itself; a failed read leaves the
// identifiers as they were.
void identifyMeter(CliRun &run);
