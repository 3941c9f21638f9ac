// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_block_read.h"
#include "command_exchange.h"
#include "procedure_result.h"
#include "setup_record.h"

#include <QByteArrayView>

// The meter's table of response factors, read and written as the main window
// does it.

struct RFTableRetrieval : ProcedureResult {
    CheckedBlock read;  // the block as read, with the factors that disagree
    RFTableArray table; // the table the block holds, when done
};

// Reads the meter's table, telling `progress` first. A table whose factors
// disagree with their texts is read again, and taken only when both reads
// agree; `words` then names those factors.
RFTableRetrieval retrieveRFTable(CommandExchange &exchange, const ProcedureProgress &progress);

// Sends `table`, telling `progress` as it is announced and as it goes out.
// Done when the meter took it.
ProcedureResult transmitRFTable(CommandExchange &exchange, const RFTableArray &table,
                                const ProcedureProgress &progress);

// The table a reply holds: its first block, a short reply padded with blanks.
RFTableArray rfTableFromReply(QByteArrayView reply);
