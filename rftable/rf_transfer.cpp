#include "rf_transfer.h"

#include "result_word.h"
#include "rf_table_codec.h"

namespace {
const QByteArray RetrieveCommand = "F";
const QByteArray TransmitCommand = "f";
const QString TransmittingText = QStringLiteral(" Transmitting RF table data....");

// Shows the hourglass (and disables the main window when asked) for the life of
// a transfer, and puts both back on every way out.
class TransferScope {
public:
    TransferScope(TransferHost &host, bool disableWindow)
        : m_host(host), m_disableWindow(disableWindow) {
        m_host.setHourglass(true);
        if (m_disableWindow)
            m_host.setWindowEnabled(false);
    }
    ~TransferScope() {
        m_host.setHourglass(false);
        if (m_disableWindow)
            m_host.setWindowEnabled(true);
    }
    TransferScope(const TransferScope &) = delete;
    TransferScope &operator=(const TransferScope &) = delete;

private:
    TransferHost &m_host;
    bool m_disableWindow;
};
} // namespace

RFTableArray rfTableFromReply(QByteArrayView reply) {
    QByteArray block = reply.first(qMin(reply.size(), qsizetype(RFTableBytes))).toByteArray();
    block.append(RFTableBytes - block.size(), ' ');
    return decodeRFTable(block);
}

void Retrieve_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs) {
    const TransferScope scope(host, false);
    host.setStatusText(QStringLiteral(" Attempting to get the RF table from the 740QX."));
    const QByteArray reply = exchange.exchangeWhenFree(RetrieveCommand, RFTableBytes);
    if (reply == ResultWord::CtsTimeout) {
        host.Show_Status(
            QStringLiteral("Problem... CTS Timeout during RF table transfer. Check connections."));
    } else if (reply == ResultWord::WaitExceeded) {
        host.Show_Status(QStringLiteral("Problem... Wait exceeded during RF table transfer."));
    } else if (reply == ResultWord::Busy) {
        // Only a retrieval nested inside another exchange meets the busy line,
        // and that exchange resumes only once this one has returned.
        host.Show_Status(CommandExchange::BusyMessage);
    } else {
        defs.RFTable = rfTableFromReply(reply);
        host.Show_Status(QStringLiteral("RF table retrieved successfully."));
    }
}

void Transmit_RFtable(CommandExchange &exchange, TransferHost &host, Setupdef &defs) {
    const TransferScope scope(host, true);
    host.setStatusText(QStringLiteral(" Attempting to transmit RF table to the 740QX."));
    const QByteArray reply =
        exchange.transmitBlock(TransmitCommand, encodeRFTable(defs.RFTable),
                               [&host] { host.setStatusText(TransmittingText); });
    host.Show_Status(reply == ResultWord::Okay
                         ? TransmittingText + QStringLiteral(" finished.")
                         : QStringLiteral("There was a problem transferring RF table."));
}
