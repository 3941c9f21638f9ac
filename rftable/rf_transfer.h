// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "meter_rf_table.h"
#include "setupdef.h"
#include "transfer_host.h"

#include <optional>

// The main window's RF table transfers, shown as it shows them: standing texts
// while they run, the outcome on the status line.

// Replaces RFTable with the meter's table (retrieveRFTable). The main window
// stays usable while it waits; only the pointer shows the wait. Returns the
// block as read, with the factors that disagree, nothing when no table was
// taken.
std::optional<CheckedBlock> Retrieve_RFtable(CommandExchange &exchange, TransferHost &host,
                                             Setupdef &defs);

// Sends RFTable to the meter (transmitRFTable), with the main window disabled
// for the whole run. Returns whether the meter took it.
bool Transmit_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs);
