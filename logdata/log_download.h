#pragma once

#include "pass_pacer.h"
#include "serial_port_service.h"

class BoxAppender;

// How a log download ended.
enum class DownloadEnd {
    EndMark,   // the chunk holding "#" has been appended
    Silence,   // IdlePolls polls in a row found no byte
    PortClosed // the device went away (unplugged adapter)
};

// Sends "D" and appends whatever arrives, chunk by chunk, until a chunk holds
// the end mark "#" or the line stays silent. Only a poll that finds no byte
// serves the event loop (one pass of `pacer`). Bytes after the chunk holding
// "#" stay in the receive buffer.
class LogDownload {
public:
    static constexpr int IdlePolls = 50000;
    static constexpr char EndMark = '#';

    LogDownload(SerialPortService &port, PassPacer &pacer) : m_port(port), m_pacer(pacer) {}
    DownloadEnd run(BoxAppender &box);

private:
    SerialPortService &m_port;
    PassPacer &m_pacer;
};
