// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_fetch.h"

LogFetch::LogFetch(SerialPortService &port, PassPacer &pacer, CommandExchange &exchange,
                   int idlePolls)
    : m_port(port), m_exchange(exchange), m_download(port, pacer, exchange.line(), idlePolls) {}

LogFetch::Outcome LogFetch::run(BoxAppender &box) {
    // Stands as the answer unless the callback runs and replaces it.
    Outcome outcome = Refusal::Busy;
    m_exchange.whileHoldingLine([&] { outcome = fetch(box); });
    return outcome;
}

LogFetch::Outcome LogFetch::fetch(BoxAppender &box) {
    tell(Step::LineTaken);
    LineQuiet &line = m_exchange.line();
    if (line.isDirty()) {
        tell(Step::Draining);
        if (!line.drain())
            return Refusal::NotQuiet;
        tell(Step::Drained);
    }
    // Checked after the drain, since the port's state may change during that wait.
    if (!m_port.isOpen() || !m_port.ctsHolding())
        return Refusal::NotReady;
    // Catches a stop asked for during the drain or from a step notice, before "D" is sent.
    if (m_stopAsked)
        return DownloadEnd::Stopped;
    tell(Step::Downloading);
    return m_download.run(box);
}

void LogFetch::tell(Step step) const {
    if (m_notice)
        m_notice(step);
}

void LogFetch::stop() {
    // This flag covers the time before the download, the call below the running loop.
    m_stopAsked = true;
    m_download.stop();
}
