// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_block_read.h"
#include "command_exchange.h"
#include "setupdef.h"
#include "transfer_host.h"
#include "user_prompts.h"

#include <QByteArray>
#include <optional>

// Reads the meter's settings block into Setup and repairs what is out of
// range. A block whose values disagree with their texts is read again, and
// taken only when both reads agree; the status line then names those values.
// A failure leaves Setup as it was and is reported on the status line and in
// a message box, whose answer goes to MsgAnswer. DilutionControl is not in the
// block and stays as it was. Returns the block as the meter sent it, with the
// values that disagree, nothing on a failure.
std::optional<CheckedBlock> Retrieve_Settings(CommandExchange &exchange, TransferHost &host,
                                              UserPrompts &prompts, Setupdef &defs);

// Announces the settings block with "N" and writes it once the meter answers
// exactly "OKAY". Reports the outcome on the status line only; returns
// whether the meter took them.
bool Transmit_Settings(CommandExchange &exchange, TransferHost &host, Setupdef &defs);
