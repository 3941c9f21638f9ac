// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "meter_settings.h"
#include "setupdef.h"
#include "transfer_host.h"
#include "user_prompts.h"

#include <optional>

// The main window's settings transfers, shown as it shows them: the hourglass
// with the window disabled throughout, the outcome on the status line.

// Retrieves the meter's settings into Setup (retrieveSettings). A failure is
// also told in a message box, whose answer goes to MsgAnswer. Returns the
// block as the meter sent it, with the values that disagree, nothing on a
// failure.
std::optional<CheckedBlock> Retrieve_Settings(CommandExchange &exchange, TransferHost &host,
                                              UserPrompts &prompts, Setupdef &defs);

// Sends Setup to the meter (transmitSettings); returns whether it took them.
bool Transmit_Settings(CommandExchange &exchange, TransferHost &host, Setupdef &defs);
