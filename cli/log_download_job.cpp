// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_download_job.h"

#include "box_appender.h"
#include "memory_count.h"
#include "meter_commands.h"
#include "stop_signals.h"

// Runs one log download and gathers why it ended. The memory count is asked first, since both the
// progress total and the byte limit come from it; the fetch then feeds each piece through the box
// into the text, the progress and the limit check. A signal or too many bytes stop the fetch.
LogDownloadJob::LogDownloadJob(SerialPortService &port, PassPacer &pacer, CommandExchange &exchange,
                               int idlePolls)
    : m_port(port), m_pacer(pacer), m_exchange(exchange), m_idlePolls(idlePolls) {}

qint64 LogDownloadJob::expectedLines(CommandExchange &exchange) {
    const std::optional<int> free =
        freeMemoryCount(exchange.Get_Comm_Data(MeterCommands::ReadFreeMemory));
    return free ? FullMemoryCount - *free : 0;
}

qint64 LogDownloadJob::byteLimitFor(qint64 records) {
    constexpr qint64 RecordBytes = 128, Margin = 4096;
    // 100 records allow 100 * 128 + 4096 = 16896 bytes. A count of 0, which also stands for no
    // answer, falls back to the full memory.
    return (records > 0 ? records : FullMemoryCount) * RecordBytes + Margin;
}

LogDownloadJob::Outcome LogDownloadJob::run(DownloadProgress::Style style, FILE *progressStream) {
    StopSignals stopSignals;
    Outcome outcome;
    LogFetch fetch(m_port, m_pacer, m_exchange, m_idlePolls);
    QObject::connect(&stopSignals, &StopSignals::stopAsked, [&](int signal) {
        outcome.stopSignal = signal;
        fetch.stop(); // before "D" is sent, it is not sent at all
    });
    const qint64 expected = expectedLines(m_exchange);
    DownloadProgress progress(style, progressStream, expected);
    const qint64 limit = byteLimitFor(expected);
    qint64 bytesShown = 0;
    BoxAppender box([&](const QByteArray &bytes) {
        m_text.append(bytes);
        bytesShown += bytes.size();
        progress.update(bytesShown, m_text.lineCount() - 1);
        // The test for 0 makes the stop a single one, though more bytes may still arrive after it.
        if (bytesShown > limit && outcome.byteLimit == 0) {
            outcome.byteLimit = limit;
            fetch.stop();
        }
    });
    const LogFetch::Outcome fetched = fetch.run(box);
    box.finish();
    m_received = fetch.received();
    // A refusal returns before the progress is finished and the line is drained, as no download
    // was begun.
    if (const auto *refusal = std::get_if<LogFetch::Refusal>(&fetched)) {
        outcome.refusal = *refusal;
        return outcome;
    }
    outcome.end = std::get<DownloadEnd>(fetched);
    progress.finish(outcome.end == DownloadEnd::EndMark);
    // Still inside the stop signals: a second Ctrl+C cannot cut the wait short.
    if (m_exchange.line().isDirty())
        outcome.lineQuiet = m_exchange.line().drain();
    return outcome;
}
