#include "command_exchange.h"

#include "result_word.h"

#include <QCoreApplication>

namespace {
// Holds the busy flag for the lifetime of one exchange, on every way out.
class BusyHold {
public:
    explicit BusyHold(bool &flag) : m_flag(flag) { m_flag = true; }
    ~BusyHold() { m_flag = false; }
    BusyHold(const BusyHold &) = delete;
    BusyHold &operator=(const BusyHold &) = delete;

private:
    bool &m_flag;
};
} // namespace

CommandExchange::CommandExchange(SerialPortService &port, PassPacer &pacer)
    : m_port(port), m_pacer(pacer) {}

QByteArray CommandExchange::Get_Comm_Data(const QByteArray &command, qint16 count) {
    if (m_busy)
        return ResultWord::Busy;
    BusyHold hold(m_busy);
    return exchange(command, count);
}

QByteArray CommandExchange::exchangeWhenFree(const QByteArray &command, qint16 count) {
    QCoreApplication::processEvents();
    return Get_Comm_Data(command, count);
}

QByteArray CommandExchange::transmitBlock(const QByteArray &command, const QByteArray &block,
                                          const std::function<void()> &beforeWrite) {
    QCoreApplication::processEvents();
    if (m_busy)
        return ResultWord::Busy;
    BusyHold hold(m_busy);
    const QByteArray reply = exchange(command, 4);
    if (reply != ResultWord::Okay)
        return reply;
    if (beforeWrite)
        beforeWrite();
    m_port.output(block);
    while (m_port.isOpen() && m_port.outBufferCount() > 0)
        m_pacer.pass();
    return reply;
}

bool CommandExchange::whileHoldingLine(const std::function<void()> &work) {
    if (m_busy)
        return false;
    BusyHold hold(m_busy);
    work();
    return true;
}

QByteArray CommandExchange::exchange(const QByteArray &command, qint16 count) {
    // A closed port can send nothing; the callers only understand result words.
    if (!m_port.isOpen() || !waitForCts())
        return ResultWord::CtsTimeout;
    m_port.output(command);
    return collectReply(count);
}

bool CommandExchange::waitForCts() {
    int ctsCounter = CtsPasses;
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
    int ctsLossCounter = CtsLossPasses;
    int noProgressCounter = NoProgressPasses;
    int lastByteCount = 0;
    for (;;) {
        m_pacer.pass();
        // The device went away (unplugged adapter, or the link was closed
        // under us): its CTS is gone for good.
        if (!m_port.isOpen())
            return ResultWord::CtsTimeout;
        const int n = m_port.inBufferCount();
        if (n == lastByteCount) {
            --noProgressCounter;
        } else {
            lastByteCount = n;
            noProgressCounter = NoProgressPasses;
        }
        if (n >= count)
            return m_port.input();
        if (m_port.ctsHolding())
            ctsLossCounter = CtsLossPasses;
        else
            --ctsLossCounter;
        // A partial reply is read and dropped, so the next exchange starts clean.
        if (ctsLossCounter == 0) {
            m_port.input();
            return ResultWord::CtsTimeout;
        }
        if (noProgressCounter == 0) {
            m_port.input();
            return ResultWord::WaitExceeded;
        }
    }
}
