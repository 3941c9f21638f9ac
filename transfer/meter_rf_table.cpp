// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_rf_table.h"

#include "block_agreement.h"
#include "block_retrieval.h"
#include "meter_commands.h"
#include "rf_table_codec.h"

#include <QCoreApplication>

namespace {
// Reads and writes the RF table over an exchange and reports each transfer as a ProcedureResult. A
// retrieval passes rfTableDisagreements to readCheckedBlock as the block's test, lets
// settleBlockRetrieval set the result, and decodes the block only when done. A transmission
// encodes the table first, then lets transmitBlock announce and write it. The texts here are
// merely marked for translation; they are looked up when a result is settled, so this constant
// does not depend on a translator being installed at start-up.
const BlockRetrievalTexts RFRetrievalTexts{
    "RFTransfer",
    QT_TRANSLATE_NOOP("RFTransfer", "RF table retrieved successfully."),
    QT_TRANSLATE_NOOP("RFTransfer", "Problem... the RF table read from the 740QX differs "
                                    "between two reads — check the cable."),
    QT_TRANSLATE_NOOP("RFTransfer",
                      "Problem... CTS Timeout during RF table transfer. Check connections."),
    QT_TRANSLATE_NOOP("RFTransfer", "Problem... Wait exceeded during RF table transfer."),
};
} // namespace

RFTableArray rfTableFromReply(QByteArrayView reply) {
    // The smaller size keeps first() within the reply, since a view must not be asked for more
    // bytes than it holds.
    QByteArray block = reply.first(qMin(reply.size(), qsizetype(RFTableBytes))).toByteArray();
    // A reply 3 bytes short gets 3 blanks and a full one gets none, so decodeRFTable is given
    // exactly RFTableBytes.
    block.append(RFTableBytes - block.size(), ' ');
    return decodeRFTable(block);
}

RFTableRetrieval retrieveRFTable(CommandExchange &exchange, const ProcedureProgress &progress) {
    // `progress` must hold a callable: invoking an empty std::function throws.
    progress(QCoreApplication::translate("RFTransfer",
                                         " Attempting to get the RF table from the 740QX."));
    RFTableRetrieval retrieval;
    retrieval.read = readCheckedBlock(exchange, MeterCommands::ReadRFTable, rfTableDisagreements);
    settleBlockRetrieval(retrieval, retrieval.read, exchange, RFRetrievalTexts);
    // After a failure `table` keeps its initial contents, so it means nothing unless `done` is
    // set.
    if (retrieval.done)
        retrieval.table = rfTableFromReply(retrieval.read.block);
    return retrieval;
}

ProcedureResult transmitRFTable(CommandExchange &exchange, const RFTableArray &table,
                                const ProcedureProgress &progress) {
    progress(QCoreApplication::translate("RFTransfer",
                                         " Attempting to transmit RF table to the 740QX."));
    const MeterCommand &command = MeterCommands::WriteRFTable;
    // Captures `progress` by reference, which relies on transmitBlock calling this before it
    // returns.
    const QByteArray answer = exchange.transmitBlock(command, encodeRFTable(table), [&progress] {
        progress(QCoreApplication::translate("RFTransfer", " Transmitting RF table data...."));
    });
    if (command.succeeded(answer))
        return {
            true,
            QCoreApplication::translate("RFTransfer", " Transmitting RF table data.... finished."),
            answer,
            {}};
    return {false,
            QCoreApplication::translate("RFTransfer", "There was a problem transferring RF table."),
            answer, exchange.heldBackReason()};
}
