// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_transfer.h"

#include "busy_hold.h"

#include <QCoreApplication>

// Runs a settings transfer in either direction and puts its outcome on the status line. Each
// function holds a BusyHold until it returns, so the hold also spans the status update and, after
// a failed retrieval, the message box.
std::optional<CheckedBlock> Retrieve_Settings(CommandExchange &exchange, TransferHost &host,
                                              UserPrompts &prompts, Setupdef &defs) {
    const BusyHold busy(host);
    const SettingsRetrieval retrieval = retrieveSettings(exchange, defs);
    host.Show_Status(retrieval.wordsWithReason());
    if (retrieval.done)
        return retrieval.read;
    defs.MsgAnswer = prompts.message(
        QCoreApplication::translate("SettingsTransfer", "There was a problem during retrieval."),
        UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
    return std::nullopt;
}

bool Transmit_Settings(CommandExchange &exchange, TransferHost &host, Setupdef &defs) {
    const BusyHold busy(host);
    // The lambda passes texts on to the status line; it holds host by reference, so it must not
    // outlive host.
    const ProcedureResult sent = transmitSettings(
        exchange, defs.Setup, [&host](const QString &text) { host.setStatusText(text); });
    host.Show_Status(sent.wordsWithReason());
    return sent.done;
}
