// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_block_read.h"
#include "command_exchange.h"
#include "procedure_result.h"

// A block read from the meter (settings, RF table), told in its transfer's own words.
struct BlockRetrievalTexts {
    const char *context; // the translation context the texts belong to
    const char *retrieved;
    const char *differed; // two reads gave two different blocks
    const char *ctsTimeout;
    const char *waitExceeded;
};

// Fills `result` from `read`: done, the block or the result word as the
// answer, the words (the disagreeing values named after a success), and the
// reason when the command was never written.
void settleBlockRetrieval(ProcedureResult &result, const CheckedBlock &read,
                          const CommandExchange &exchange, const BlockRetrievalTexts &texts);
