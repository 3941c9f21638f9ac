// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_progress.h"
#include "log_fetch.h"
#include "log_text.h"

#include <QByteArray>
#include <optional>

// `log download` away from its command line: the log fetched as the data
// window's Retrieve fetches it (LogFetch), with progress on standard error,
// stopped by Ctrl+C or SIGTERM. A download cut short leaves the meter perhaps
// still sending: the line is waited out before the job returns, so that the
// next command, in this run or the next, gets its own reply.
class LogDownloadJob {
public:
    LogDownloadJob(SerialPortService &port, PassPacer &pacer, CommandExchange &exchange,
                   int idlePolls = LogDownload::IdlePolls);

    struct Outcome {
        std::optional<LogFetch::Refusal> refusal; // no "D" was sent
        DownloadEnd end = DownloadEnd::Silence;
        int stopSignal = 0;    // the signal that stopped it
        qint64 byteLimit = 0;  // more than this stopped it (ended Stopped); 0 when it did not
        bool lineQuiet = true; // false: still talking after the wait for quiet
    };

    // Asks the meter how much of its memory is used, for the progress's
    // total, then downloads.
    Outcome run(DownloadProgress::Style style, FILE *progressStream);

    // Every byte as it came from the meter: the records store's copy.
    const QByteArray &received() const { return m_received; }
    // The text as the data window's box holds it: its file bytes are what
    // Save writes.
    const LogText &text() const { return m_text; }

    // Lines the meter's memory holds by its free-memory count ("C"); 0 when it
    // gives none.
    static qint64 expectedLines(CommandExchange &exchange);

    // The most a log of `records` records can take, far above what a meter
    // writes (a record line is under 64 bytes): a line of noise that never
    // ends must not hold a script for ever. With no count, a full memory's.
    static qint64 byteLimitFor(qint64 records);

private:
    SerialPortService &m_port;
    PassPacer &m_pacer;
    CommandExchange &m_exchange;
    const int m_idlePolls;
    QByteArray m_received;
    LogText m_text;
};
