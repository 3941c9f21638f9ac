// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_block_read.h"
#include "command_exchange.h"
#include "procedure_result.h"
#include "setupdef.h"

// The meter's settings block, read and written as the main window does it.

struct SettingsRetrieval : ProcedureResult {
    CheckedBlock read; // the block as the meter sent it, with the values that disagree
};

// Reads the settings block into Setup and repairs what is out of range. A
// block whose values disagree with their texts is read again, and taken only
// when both reads agree; `words` then names those values. A failure leaves
// Setup as it was. DilutionControl is not in the block and stays as it was.
SettingsRetrieval retrieveSettings(CommandExchange &exchange, Setupdef &defs);

// Announces the settings block and writes it once the meter answers exactly
// "OKAY"; `progress` is told an empty standing text as the block goes out.
ProcedureResult transmitSettings(CommandExchange &exchange, const SetupRecord &setup,
                                 const ProcedureProgress &progress);
