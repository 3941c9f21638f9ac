// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_transfer.h"

#include "block_agreement.h"
#include "busy_hold.h"
#include "result_word.h"
#include "rf_table_codec.h"

#include <QCoreApplication>

namespace {
// Transfers the RF table between the meter and `defs.RFTable` while keeping the host's status line
// up to date. Both directions take a busy hold, set a standing text, run the exchange and end with
// Show_Status, whether it went well or not. A retrieval replaces the table in `defs` only after a
// good checked read; a transmission leaves it alone and reports whether the meter took it.
const QByteArray RetrieveRFCommand = "F";
const QByteArray TransmitRFCommand = "f";
QString transmittingText() {
    return QCoreApplication::translate("RFTransfer", " Transmitting RF table data....");
}

// Picks the words for a read that did not succeed. The outcome is tested before the result word,
// because two differing reads are a failure of their own, and any word not matched ends as an
// exceeded wait.
QString rfRetrievalProblem(const CheckedBlock &read) {
    if (read.outcome == CheckedBlock::Outcome::Differed)
        return QCoreApplication::translate("RFTransfer",
                                           "Problem... the RF table read from the 740QX differs "
                                           "between two reads — check the cable.");
    if (read.resultWord == ResultWord::CtsTimeout)
        return QCoreApplication::translate(
            "RFTransfer", "Problem... CTS Timeout during RF table transfer. Check connections.");
    // Only a retrieval nested inside another exchange meets the busy line,
    // and that exchange resumes only once this one has returned.
    if (read.resultWord == ResultWord::Busy)
        return CommandExchange::busyMessage();
    return QCoreApplication::translate("RFTransfer",
                                       "Problem... Wait exceeded during RF table transfer.");
}
} // namespace

RFTableArray rfTableFromReply(QByteArrayView reply) {
    // Drops whatever follows the first RFTableBytes; the smaller size keeps first() inside a
    // shorter reply.
    QByteArray block = reply.first(qMin(reply.size(), qsizetype(RFTableBytes))).toByteArray();
    // Fills a short reply with blanks at the end, for example 5 of them when 5 bytes are missing,
    // so the decoder gets a block of full length.
    block.append(RFTableBytes - block.size(), ' ');
    return decodeRFTable(block);
}

std::optional<CheckedBlock> Retrieve_RFtable(CommandExchange &exchange, TransferHost &host,
                                             Setupdef &defs) {
    // The main window stays usable while it waits.
    const BusyHold busy(host, BusyHold::Input::Taken);
    host.setStatusText(QCoreApplication::translate(
        "RFTransfer", " Attempting to get the RF table from the 740QX."));
    // Handing over rfTableDisagreements lets the read judge the block by its contents as well as
    // by its length.
    const CheckedBlock read =
        readCheckedBlock(exchange, RetrieveRFCommand, RFTableBytes, rfTableDisagreements);
    if (read.outcome == CheckedBlock::Outcome::Read) {
        // The one place here that changes `defs`, so after a failed retrieval the earlier table is
        // still there.
        defs.RFTable = rfTableFromReply(read.block);
        const QString retrieved =
            QCoreApplication::translate("RFTransfer", "RF table retrieved successfully.");
        host.Show_Status(read.disagreements.isEmpty()
                             ? retrieved
                             : retrieved + QLatin1Char(' ') + disagreementNote(read.disagreements));
        // Returns the whole read, not just success, so the caller can still get at the raw block
        // and the disagreeing factors.
        return read;
    }
    host.Show_Status(exchange.failureWithReason(rfRetrievalProblem(read)));
    return std::nullopt;
}

bool Transmit_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs) {
    // The hold needs a name: an unnamed temporary would be destroyed at the end of this statement,
    // before the transfer starts.
    const BusyHold busy(host);
    host.setStatusText(QCoreApplication::translate(
        "RFTransfer", " Attempting to transmit RF table to the 740QX."));
    // The table is encoded before the command is announced; the callback changes the standing text
    // once the transfer reaches the block itself.
    const QByteArray reply =
        exchange.transmitBlock(TransmitRFCommand, encodeRFTable(defs.RFTable),
                               [&host] { host.setStatusText(transmittingText()); });
    // Only an exact match counts as taken, so a result word such as Busy or CtsTimeout gives
    // false.
    const bool taken = reply == ResultWord::Okay;
    host.Show_Status(taken ? QCoreApplication::translate(
                                 "RFTransfer", " Transmitting RF table data.... finished.")
                           : exchange.failureWithReason(QCoreApplication::translate(
                                 "RFTransfer", "There was a problem transferring RF table.")));
    return taken;
}
