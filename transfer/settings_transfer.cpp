// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_transfer.h"

#include "block_agreement.h"
#include "busy_hold.h"
#include "result_word.h"
#include "setup_codec.h"
#include "validate_setup.h"

#include <QCoreApplication>

namespace {
// Moves the settings block between the meter and Setup over a CommandExchange. Retrieval reads a
// checked block, applies it, validates the result and reports; sending encodes the block and
// judges success by the meter's reply. Each direction holds the window busy until its function
// returns, so the message box after a failed retrieval still appears under the hold.
const QByteArray RetrieveSettingsCommand = "S";
const QByteArray TransmitSettingsCommand = "N";

QString settingsRetrievalProblem(const CheckedBlock &read) {
    // The outcome is tested before the result word, so two differing reads are reported as such
    // whatever the word says. A word that is neither Busy nor CtsTimeout ends up as the wait
    // message.
    if (read.outcome == CheckedBlock::Outcome::Differed)
        return QCoreApplication::translate("SettingsTransfer",
                                           "Problem... the settings read from the 740QX differ "
                                           "between two reads — check the cable.");
    if (read.resultWord == ResultWord::Busy)
        return CommandExchange::busyMessage();
    if (read.resultWord == ResultWord::CtsTimeout)
        return QCoreApplication::translate(
            "SettingsTransfer",
            "Problem... CTS Timeout during settings transfer. Check connections.");
    return QCoreApplication::translate("SettingsTransfer",
                                       "Problem... Wait exceeded during settings transfer.");
}

QString retrievedText(const QStringList &disagreements) {
    const QString retrieved =
        QCoreApplication::translate("SettingsTransfer", "Settings retrieved successfully.");
    if (disagreements.isEmpty())
        return retrieved;
    return retrieved + QLatin1Char(' ') + disagreementNote(disagreements);
}
} // namespace

std::optional<CheckedBlock> Retrieve_Settings(CommandExchange &exchange, TransferHost &host,
                                              UserPrompts &prompts, Setupdef &defs) {
    const BusyHold busy(host);
    const CheckedBlock read = readCheckedBlock(exchange, RetrieveSettingsCommand,
                                               SettingsBlockBytes, settingsBlockDisagreements);
    if (read.outcome == CheckedBlock::Outcome::Read) {
        // The block goes in first because ValidateSetup works on what Setup then holds. Its
        // repairs do not reach `read`, so the caller still gets the values as the meter sent them.
        applySettingsBlock(defs.Setup, read.block);
        ValidateSetup(defs);
        host.Show_Status(retrievedText(read.disagreements));
        return read;
    }
    // The status line carries the specific reason, the box below only the general one.
    host.Show_Status(exchange.failureWithReason(settingsRetrievalProblem(read)));
    defs.MsgAnswer = prompts.message(
        QCoreApplication::translate("SettingsTransfer", "There was a problem during retrieval."),
        UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
    return std::nullopt;
}

bool Transmit_Settings(CommandExchange &exchange, TransferHost &host, Setupdef &defs) {
    const BusyHold busy(host);
    // The callback blanks the status line through setStatusText, which starts no timer.
    const QByteArray reply =
        exchange.transmitBlock(TransmitSettingsCommand, encodeSettingsBlock(defs.Setup),
                               [&host] { host.setStatusText(QString()); });
    // The whole reply must match, so one with extra characters around the word counts as a
    // failure.
    const bool taken = reply == ResultWord::Okay;
    host.Show_Status(
        taken ? QCoreApplication::translate("SettingsTransfer", "Transfer of settings complete.")
              : exchange.failureWithReason(QCoreApplication::translate(
                    "SettingsTransfer", "There was a problem while transferring settings.")));
    return taken;
}
