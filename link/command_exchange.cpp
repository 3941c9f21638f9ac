// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_exchange.h"

#include "line_choice.h"
#include "result_word.h"

#include <chrono>

namespace {
// Holds the busy flag for the lifetime of one exchange, on every way out; once
// the exchange is over, nobody waits for the meter's bytes.
class BusyHold {
public:
    BusyHold(bool &flag, SerialPortService &port) : m_flag(flag), m_port(port) { m_flag = true; }
    ~BusyHold() {
        m_flag = false;
        m_port.rest();
    }
    BusyHold(const BusyHold &) = delete;
    BusyHold &operator=(const BusyHold &) = delete;

private:
    bool &m_flag;
    SerialPortService &m_port;
};
} // namespace

CommandExchange::CommandExchange(SerialPortService &port, PassPacer &pacer,
                                 ExchangePassLimits limits)
    : m_port(port), m_pacer(pacer), m_limits(limits) {}

QByteArray CommandExchange::Get_Comm_Data(const QByteArray &command, qint16 count) {
    if (m_busy)
        return ResultWord::Busy;
    BusyHold hold(m_busy, m_port);
    return exchange(command, count);
}

// Pending events run with the line already taken: a second click queued behind
// the first one meets "Busy" instead of sending its command too.
QByteArray CommandExchange::exchangeWhenFree(const QByteArray &command, qint16 count) {
    if (m_busy)
        return ResultWord::Busy;
    BusyHold hold(m_busy, m_port);
    m_pacer.pass();
    return exchange(command, count);
}

QByteArray CommandExchange::transmitBlock(const QByteArray &command, const QByteArray &block,
                                          const std::function<void()> &beforeWrite) {
    if (m_busy)
        return ResultWord::Busy;
    BusyHold hold(m_busy, m_port);
    m_pacer.pass();
    const QByteArray reply = exchange(command, 4);
    if (reply != ResultWord::Okay)
        return reply;
    if (beforeWrite)
        beforeWrite();
    m_port.output(block);
    const QByteArray sent = waitUntilSent(block.size());
    if (sent != ResultWord::Okay)
        m_line.markDirty();
    return sent;
}

QByteArray CommandExchange::waitUntilSent(qsizetype bytes) {
    for (int passesLeft = sendPasses(bytes); m_port.isOpen() && m_port.outBufferCount() > 0;
         --passesLeft) {
        if (passesLeft == 0)
            return ResultWord::SendTimeout;
        m_pacer.pass();
    }
    // Gone before the block was out (unplugged, or closed under us).
    return m_port.isOpen() ? ResultWord::Okay : ResultWord::CtsTimeout;
}

// The block's line time at the chosen speed, in passes, with the no-progress
// wait as margin.
int CommandExchange::sendPasses(qsizetype bytes) const {
    const auto lineTime = LineChoice::lineTime(m_port.baudRate(), bytes);
    return int(lineTime / PassPacer::Slice) + m_limits.noProgress;
}

bool CommandExchange::whileHoldingLine(const std::function<void()> &work) {
    if (m_busy)
        return false;
    BusyHold hold(m_busy, m_port);
    work();
    return true;
}

QString CommandExchange::failureWithReason(const QString &failureWords) const {
    return m_heldBack ? failureWords + QLatin1Char(' ') + LineQuiet::notQuietReason()
                      : failureWords;
}

QString CommandExchange::heldBackReason() const {
    return m_heldBack ? LineQuiet::notQuietReason() : QString();
}

QByteArray CommandExchange::exchange(const QByteArray &command, qint16 count) {
    // Bytes still on their way from an exchange cut short would become this
    // reply. The callers know "Wait exceeded" as a failure of their own.
    m_heldBack = !m_line.drain();
    if (m_heldBack)
        return ResultWord::WaitExceeded;
    // A closed port can send nothing; the callers only understand result words.
    if (!m_port.isOpen() || !waitForCts())
        return ResultWord::CtsTimeout;
    // Whatever came before the command cannot be its reply.
    m_port.discardInput();
    m_port.output(command);
    return collectReply(count);
}

bool CommandExchange::waitForCts() {
    int ctsCounter = m_limits.cts;
    for (;;) {
        m_pacer.pass();
        if (ctsCounter == 0 || !m_port.isOpen())
            return false;
        --ctsCounter;
        if (m_port.ctsHolding())
            return true;
    }
}

QByteArray CommandExchange::collectReply(qint16 count) {
    // A reply cut short or one that ran on: the meter may not have finished.
    const auto cutShort = [this](const QByteArray &resultWord) {
        m_line.markDirty();
        return resultWord;
    };
    int ctsLossCounter = m_limits.ctsLoss;
    int noProgressCounter = m_limits.noProgress;
    int lastByteCount = 0;
    for (;;) {
        m_pacer.pass();
        // The device went away (unplugged adapter, or the link was closed
        // under us): its CTS is gone for good.
        if (!m_port.isOpen())
            return cutShort(ResultWord::CtsTimeout);
        const int n = m_port.inBufferCount();
        if (n == lastByteCount) {
            --noProgressCounter;
        } else {
            lastByteCount = n;
            noProgressCounter = m_limits.noProgress;
        }
        if (n > qsizetype(count) + ReplySlack) {
            m_port.discardInput();
            return cutShort(ResultWord::WaitExceeded);
        }
        if (n >= count) {
            QByteArray reply = m_port.input();
            if (m_cutToCount && reply.size() > count) {
                reply.truncate(count);
                m_line.markDirty();
            }
            return reply;
        }
        if (m_port.ctsHolding())
            ctsLossCounter = m_limits.ctsLoss;
        else
            --ctsLossCounter;
        // A partial reply is read and dropped, so the next exchange starts clean.
        if (ctsLossCounter == 0) {
            m_port.input();
            return cutShort(ResultWord::CtsTimeout);
        }
        if (noProgressCounter == 0) {
            m_port.input();
            return cutShort(ResultWord::WaitExceeded);
        }
    }
}
