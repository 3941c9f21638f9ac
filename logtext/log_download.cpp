// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_download.h"

#include "box_appender.h"
#include "meter_commands.h"

DownloadEnd LogDownload::run(BoxAppender &box) {
    const DownloadEnd end = collect(box);
    if (end != DownloadEnd::EndMark)
        m_line.markDirty();
    return end;
}

DownloadEnd LogDownload::collect(BoxAppender &box) {
    m_port.output(MeterCommands::DownloadLog.letter);
    qint32 idle = 0;
    for (;;) {
        // Nothing sets the flag back, so a stopped object stays stopped.
        if (m_stopAsked)
            return DownloadEnd::Stopped;
        if (!m_port.isOpen())
            return DownloadEnd::PortClosed;
        if (m_port.inBufferCount() > 0) {
            const QByteArray chunk = m_port.input();
            // Appended before the search for the end mark, so the mark itself is shown and kept.
            box.append(chunk);
            m_received += chunk;
            idle = 0;
            // The mark is a single byte and cannot be split between chunks.
            if (chunk.contains(EndMark))
                return DownloadEnd::EndMark;
            m_pacer.gather(GatherTime);
        } else {
            m_pacer.pass();
            // Any chunk resets the count: with a limit of 3, only the third empty poll in a row
            // ends the download.
            if (++idle >= m_idlePolls)
                return DownloadEnd::Silence;
        }
    }
}
