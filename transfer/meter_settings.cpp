// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_settings.h"

#include "block_agreement.h"
#include "block_retrieval.h"
#include "meter_commands.h"
#include "setup_codec.h"
#include "validate_setup.h"

#include <QCoreApplication>

namespace {
// Moves the settings block between the meter and the program's setup. A retrieval is checked by
// readCheckedBlock, given its result and words by settleBlockRetrieval, and copied into the setup
// only when done. A transmission encodes the setup, has transmitBlock announce and write it, and
// judges the meter's answer by the command's own test. The retrieval texts are only marked here
// and translated when a result is settled.
const BlockRetrievalTexts SettingsRetrievalTexts{
    "SettingsTransfer",
    QT_TRANSLATE_NOOP("SettingsTransfer", "Settings retrieved successfully."),
    QT_TRANSLATE_NOOP("SettingsTransfer", "Problem... the settings read from the 740QX differ "
                                          "between two reads — check the cable."),
    QT_TRANSLATE_NOOP("SettingsTransfer",
                      "Problem... CTS Timeout during settings transfer. Check connections."),
    QT_TRANSLATE_NOOP("SettingsTransfer", "Problem... Wait exceeded during settings transfer."),
};
} // namespace

SettingsRetrieval retrieveSettings(CommandExchange &exchange, Setupdef &defs) {
    SettingsRetrieval retrieval;
    retrieval.read =
        readCheckedBlock(exchange, MeterCommands::ReadSettings, settingsBlockDisagreements);
    settleBlockRetrieval(retrieval, retrieval.read, exchange, SettingsRetrievalTexts);
    if (retrieval.done) {
        // The order matters: ValidateSetup has to run on the values just taken from the block. It
        // works on `defs`, so `retrieval.read` still holds the block as it was received, before
        // any repair.
        applySettingsBlock(defs.Setup, retrieval.read.block);
        ValidateSetup(defs);
    }
    return retrieval;
}

ProcedureResult transmitSettings(CommandExchange &exchange, const SetupRecord &setup,
                                 const ProcedureProgress &progress) {
    const MeterCommand &command = MeterCommands::WriteSettings;
    // The block is encoded before transmitBlock is entered, so what will be written is fixed
    // before the meter is asked to take it.
    const QByteArray answer = exchange.transmitBlock(command, encodeSettingsBlock(setup),
                                                     [&progress] { progress(QString()); });
    if (command.succeeded(answer))
        return {true,
                QCoreApplication::translate("SettingsTransfer", "Transfer of settings complete."),
                answer,
                {}};
    return {false,
            QCoreApplication::translate("SettingsTransfer",
                                        "There was a problem while transferring settings."),
            answer, exchange.heldBackReason()};
}
