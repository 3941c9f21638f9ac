// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_transfer.h"

#include "busy_hold.h"
#include "result_word.h"
#include "setup_codec.h"
#include "validate_setup.h"

#include <QCoreApplication>

namespace {
const QByteArray RetrieveCommand = "S";
const QByteArray TransmitCommand = "N";

// The result words are all shorter than a block, so any shorter reply is one
// of them.
QString retrievalProblem(const QByteArray &resultWord) {
    if (resultWord == ResultWord::Busy)
        return CommandExchange::busyMessage();
    if (resultWord == ResultWord::CtsTimeout)
        return QCoreApplication::translate(
            "SettingsTransfer",
            "Problem... CTS Timeout during settings transfer. Check connections.");
    return QCoreApplication::translate("SettingsTransfer",
                                       "Problem... Wait exceeded during settings transfer.");
}
} // namespace

std::optional<QByteArray> Retrieve_Settings(CommandExchange &exchange, TransferHost &host,
                                            UserPrompts &prompts, Setupdef &defs) {
    const BusyHold busy(host);
    const QByteArray reply = exchange.exchangeWhenFree(RetrieveCommand, SettingsBlockBytes);
    if (reply.size() >= SettingsBlockBytes) {
        const QByteArray block = reply.first(SettingsBlockBytes);
        applySettingsBlock(defs.Setup, block);
        ValidateSetup(defs);
        host.Show_Status(
            QCoreApplication::translate("SettingsTransfer", "Settings retrieved successfully."));
        return block;
    }
    host.Show_Status(exchange.failureWithReason(retrievalProblem(reply)));
    defs.MsgAnswer = prompts.message(
        QCoreApplication::translate("SettingsTransfer", "There was a problem during retrieval."),
        UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
    return std::nullopt;
}

bool Transmit_Settings(CommandExchange &exchange, TransferHost &host, Setupdef &defs) {
    const BusyHold busy(host);
    const QByteArray reply =
        exchange.transmitBlock(TransmitCommand, encodeSettingsBlock(defs.Setup),
                               [&host] { host.setStatusText(QString()); });
    const bool taken = reply == ResultWord::Okay;
    host.Show_Status(
        taken ? QCoreApplication::translate("SettingsTransfer", "Transfer of settings complete.")
              : exchange.failureWithReason(QCoreApplication::translate(
                    "SettingsTransfer", "There was a problem while transferring settings.")));
    return taken;
}
