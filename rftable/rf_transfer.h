// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "setup_record.h"
#include "setupdef.h"
#include "transfer_host.h"

#include <QByteArrayView>

// Replaces RFTable with the meter's table. The main window stays usable while
// it waits; only the pointer shows the wait. Returns whether the table was read.
bool Retrieve_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs);

// Sends RFTable to the meter, with the main window disabled for the whole run.
// Returns whether the meter took it.
bool Transmit_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs);

// The table a reply holds: its first block, a short reply padded with blanks.
RFTableArray rfTableFromReply(QByteArrayView reply);
