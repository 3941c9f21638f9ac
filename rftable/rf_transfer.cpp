// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_transfer.h"

#include "busy_hold.h"

namespace {
// The returned function holds host by reference, so host has to outlive the transfer it is passed
// to.
ProcedureProgress standingText(TransferHost &host) {
    return [&host](const QString &text) { host.setStatusText(text); };
}
} // namespace

std::optional<CheckedBlock> Retrieve_RFtable(CommandExchange &exchange, TransferHost &host,
                                             Setupdef &defs) {
    // The main window stays usable while it waits.
    const BusyHold busy(host, BusyHold::Input::Taken);
    const RFTableRetrieval retrieval = retrieveRFTable(exchange, standingText(host));
    // A failed retrieval leaves defs.RFTable as it was; the old table is replaced whole or not at
    // all.
    if (retrieval.done)
        defs.RFTable = retrieval.table;
    // The outcome is shown before the branch, so success and failure both reach the status line.
    host.Show_Status(retrieval.wordsWithReason());
    if (!retrieval.done)
        return std::nullopt;
    return retrieval.read;
}

bool Transmit_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs) {
    const BusyHold busy(host);
    const ProcedureResult sent = transmitRFTable(exchange, defs.RFTable, standingText(host));
    host.Show_Status(sent.wordsWithReason());
    return sent.done;
}
