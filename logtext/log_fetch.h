// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "log_download.h"

#include <functional>
#include <variant>

// The meter's data log fetched as the data window's Retrieve fetches it, for
// the window and the command line alike: the line held for the whole download
// (another exchange's bytes must not slip into the log), a dirty line waited
// out first (the rest of a log stopped earlier would be taken for this one),
// the meter's CTS checked, then the download.
class LogFetch {
public:
    // Why no "D" was sent.
    enum class Refusal {
        Busy,     // another exchange holds the line
        NotQuiet, // the line did not go quiet (LineQuiet::notQuietReason)
        NotReady  // the port is closed or the meter does not hold CTS
    };
    using Outcome = std::variant<Refusal, DownloadEnd>;

    LogFetch(SerialPortService &port, PassPacer &pacer, CommandExchange &exchange,
             int idlePolls = LogDownload::IdlePolls);

    // The steps a fetch goes through, so that a status line can follow it.
    enum class Step {
        LineTaken,  // no other exchange can start now
        Draining,   // waiting for the line to go quiet
        Drained,    // it did
        Downloading // the checks passed: "D" is sent next
    };
    void setStepNotice(std::function<void(Step)> notice) { m_notice = std::move(notice); }

    Outcome run(BoxAppender &box);
    // Ends a download that runs; asked before it starts, no "D" is sent.
    void stop();

    // Every byte appended to the box, as it came from the meter.
    const QByteArray &received() const { return m_download.received(); }

private:
    Outcome fetch(BoxAppender &box);
    void tell(Step step) const;

    SerialPortService &m_port;
    CommandExchange &m_exchange;
    LogDownload m_download;
    std::function<void(Step)> m_notice;
    bool m_stopAsked = false;
};
