// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_block_read.h"
#include "command_exchange.h"
#include "setup_record.h"
#include "setupdef.h"
#include "transfer_host.h"

#include <QByteArrayView>
#include <optional>

// Replaces RFTable with the meter's table. The main window stays usable while
// it waits; only the pointer shows the wait. A table whose factors disagree
// with their texts is read again, and taken only when both reads agree; the
// status line then names those factors. Returns the block as read, with the
// factors that disagree, nothing when no table was taken.
std::optional<CheckedBlock> Retrieve_RFtable(CommandExchange &exchange, TransferHost &host,
                                             Setupdef &defs);

// Sends RFTable to the meter, with the main window disabled for the whole run.
// Returns whether the meter took it.
bool Transmit_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs);

// The table a reply holds: its first block, a short reply padded with blanks.
RFTableArray rfTableFromReply(QByteArrayView reply);
