// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_quiet.h"
#include "pass_pacer.h"
#include "serial_port_service.h"

class BoxAppender;

// How a log download ended.
enum class DownloadEnd {
    EndMark,    // the chunk holding "#" has been appended
    Silence,    // IdlePolls polls in a row found no byte
    PortClosed, // the device went away (unplugged adapter)
    Stopped     // the user stopped it
};

// Sends "D" and appends whatever arrives, chunk by chunk, until a chunk holds
// the end mark "#", the line stays silent or the user stops it. Only a poll
// that finds no byte serves the event loop (one pass of `pacer`); a stop asked
// for there ends the loop before the next poll. After a chunk the loop lets
// bytes gather for GatherTime, so that a flowing line is read in a few
// chunks a second rather than byte by byte. Bytes after the chunk holding "#"
// stay in the receive buffer. A download that ends any other way leaves the
// meter perhaps still sending its log: the line is then marked dirty, so that
// the next command waits it out.
class LogDownload {
public:
    static constexpr int IdlePolls = 50000;
    static constexpr char EndMark = '#';
    static constexpr std::chrono::milliseconds GatherTime{10};

    // End-to-end tests shorten `idlePolls`; the program waits IdlePolls.
    LogDownload(SerialPortService &port, PassPacer &pacer, LineQuiet &line,
                int idlePolls = IdlePolls)
        : m_port(port), m_pacer(pacer), m_line(line), m_idlePolls(idlePolls) {}
    DownloadEnd run(BoxAppender &box);
    void stop() { m_stopAsked = true; }
    // Every byte appended to the box, as it came from the meter.
    const QByteArray &received() const { return m_received; }

private:
    DownloadEnd collect(BoxAppender &box);

    SerialPortService &m_port;
    PassPacer &m_pacer;
    LineQuiet &m_line;
    const int m_idlePolls;
    bool m_stopAsked = false;
    QByteArray m_received;
};
