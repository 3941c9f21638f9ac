// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_quiet.h"
#include "meter_commands.h"
#include "pass_pacer.h"
#include "serial_port_service.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

// How many passes each wait of an exchange lasts at most. End-to-end tests
// shorten them to give up on a silent meter sooner; the program uses these.
struct ExchangePassLimits {
    int cts = 32000;                    // CTS before the command is written
    int ctsLoss = 32000;                // CTS lost while the reply arrives
    int noProgress = 25000;             // no new byte
    int drain = LineQuiet::DrainPasses; // a dirty line not going quiet
};

// The one command/reply primitive with the meter, and the busy flag that keeps
// two exchanges from overlapping.
class CommandExchange {
    Q_DECLARE_TR_FUNCTIONS(CommandExchange)

public:
    // Bytes a reply may run beyond its count before it counts as no reply.
    static constexpr int ReplySlack = 16;

    CommandExchange(SerialPortService &port, PassPacer &pacer, ExchangePassLimits limits = {});

    // Drops what was received so far, writes `command` once CTS is held and
    // returns every byte received once at least `count` have arrived, or one of
    // the result words; more than `count` + ReplySlack is "Wait exceeded". On a
    // dirty line it first waits for quiet, and gives up with "Wait exceeded"
    // when the line does not go quiet (see failureWithReason).
    QByteArray Get_Comm_Data(const QByteArray &command, qint16 count);
    QByteArray Get_Comm_Data(const MeterCommand &command) {
        return Get_Comm_Data(command.letter, command.replyLength);
    }

    // Takes the line, lets pending events run, then announces a block with `command`; after the
    // exact reply "OKAY" runs `beforeWrite`, writes `block` straight to the port and waits until it
    // has left the PC, at most its line time and a margin ("Send Timeout"). The line stays busy
    // throughout, so no other exchange can slip bytes into the block. Returns the announcement's
    // reply or result word.
    QByteArray transmitBlock(const QByteArray &command, const QByteArray &block,
                             const std::function<void()> &beforeWrite = {});
    QByteArray transmitBlock(const MeterCommand &command, const QByteArray &block,
                             const std::function<void()> &beforeWrite = {}) {
        return transmitBlock(command.letter, block, beforeWrite);
    }

    // The transfers' way in: takes the line, lets pending user-interface
    // events run, then exchanges once. "Busy" here is final: see CommBusy().
    QByteArray exchangeWhenFree(const QByteArray &command, qint16 count);
    QByteArray exchangeWhenFree(const MeterCommand &command) {
        return exchangeWhenFree(command.letter, command.replyLength);
    }

    // Runs `work`, which drives the port itself, with the line held as an
    // exchange holds it, so no other exchange can interleave. Runs nothing and
    // returns false when the line is busy.
    bool whileHoldingLine(const std::function<void()> &work);

    // Shown by a transfer that found the line busy.
    static QString busyMessage() {
        return tr("The link to the 740QX is busy with another exchange. Try again.");
    }

    // Whether the meter may still be talking, and the wait for it to stop.
    LineQuiet &line() { return m_line; }

    // The command line's exchange: a reply is its count of bytes, and what
    // ran on beyond it (a meter that adds a line end) leaves the line dirty,
    // to be waited out before the next command, instead of making the reply
    // no reply. The windows keep every byte received, as the exchange gives it.
    void setRepliesCutToCount(bool cut) { m_cutToCount = cut; }

    // A caller's failure words, with the reason added when the last exchange
    // never wrote its command because the line did not go quiet.
    QString failureWithReason(const QString &failureWords) const;
    // Why the last exchange never wrote its command; empty when it did.
    QString heldBackReason() const;

    // A caller that gets "Busy" runs nested inside the exchange that holds the
    // line (there is one thread), so waiting for it could never end.
    bool CommBusy() const { return m_busy; }

private:
    QByteArray exchange(const QByteArray &command, qint16 count);
    bool waitForCts();
    QByteArray collectReply(qint16 count);
    QByteArray waitUntilSent(qsizetype bytes);
    int sendPasses(qsizetype bytes) const;

    SerialPortService &m_port;
    PassPacer &m_pacer;
    const ExchangePassLimits m_limits;
    bool m_cutToCount = false;
    LineQuiet m_line{m_port, m_pacer, m_limits.drain};
    bool m_busy = false;
    bool m_heldBack = false; // the last exchange found the line never quiet
};
