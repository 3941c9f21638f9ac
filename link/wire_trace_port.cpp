// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_trace_port.h"

#include "line_choice.h"

WireTracePort::WireTracePort(SerialPortService &port, QString program, DeviceResolver device)
    : m_port(port), m_program(std::move(program)), m_device(std::move(device)),
      m_lineSettings(LineChoice::lineSettings(port.baudRate())) {
    m_port.setLostHandler([this](const QString &reason) { deviceLost(reason); });
}

WireTracePort::~WireTracePort() {
    // The handler captures `this`, and the port is only referenced and can outlive this object, so
    // the handler must go first.
    m_port.setLostHandler({});
    stopTrace();
}

bool WireTracePort::startTrace(const QString &path, const QString &device,
                               const QString &lineSettings, QString &error) {
    const bool open = m_port.isOpen();
    const WireTrace::Header header{m_program, open ? m_openDevice : device,
                                   open ? m_openLineSettings : lineSettings};
    if (!m_writer.start(path, header, error))
        return false;
    // With nothing recorded yet, the next call of ctsHolding() on an open port writes a "lines"
    // event, so the new trace states CTS near its start.
    m_cts.reset();
    // A replay starts from an open port as from one opened now.
    if (open)
        recordOpen();
    return true;
}

void WireTracePort::setCommPort(int portNumber) {
    m_portNumber = portNumber;
    m_port.setCommPort(portNumber);
}

// Only a real change on an open port is an event of its own; one made while the port is closed
// shows in the next "open" event.
void WireTracePort::setSettings(const QString &lineSettings) {
    if (m_port.isOpen() && lineSettings != m_lineSettings)
        m_writer.addEvent("speed", lineSettings);
    m_lineSettings = lineSettings;
    m_port.setSettings(lineSettings);
}

bool WireTracePort::open() {
    if (!m_port.open()) {
        const OpenError error = m_port.openError();
        m_writer.addEvent("note", QStringLiteral("open failed: %1 %2")
                                      .arg(QString::number(error.number), error.description));
        return false;
    }
    m_openDevice = m_device(m_portNumber).trimmed();
    m_openLineSettings = m_lineSettings;
    m_cts.reset();
    recordOpen();
    return true;
}

void WireTracePort::recordOpen() {
    m_writer.addEvent("open", m_openDevice + u' ' + m_openLineSettings);
}

void WireTracePort::close() {
    // Must be read before the port closes, as afterwards it can't tell a real close from a call on
    // a closed port, which records nothing.
    const bool wasOpen = m_port.isOpen();
    m_port.close();
    if (wasOpen) {
        m_writer.addEvent("close");
        m_writer.flush();
    }
}

// The trace is flushed before the handler runs, so the loss is handed to the file whatever the
// handler does next.
void WireTracePort::deviceLost(const QString &reason) {
    m_writer.addEvent("lost", reason);
    m_writer.flush();
    if (m_lostHandler)
        m_lostHandler(reason);
}

// An empty m_cts differs from both true and false, so the first reading after an open is recorded
// whichever it is. After that only changes are: polls of 1, 1, 0 give two events, not three.
bool WireTracePort::ctsHolding() {
    const bool held = m_port.ctsHolding();
    if (m_cts != held && m_port.isOpen()) {
        m_writer.addEvent("lines", held ? QStringLiteral("cts=1") : QStringLiteral("cts=0"));
        m_cts = held;
    }
    return held;
}

// The bytes are recorded before they are sent, so their time can't fall after that of a reply.
void WireTracePort::output(const QByteArray &bytes) {
    if (m_port.isOpen())
        m_writer.addBytes(">", bytes);
    m_port.output(bytes);
}

QByteArray WireTracePort::input() {
    const QByteArray bytes = m_port.input();
    m_writer.addBytes("<", bytes);
    return bytes;
}

// The port throws its bytes away unseen: taken first, they can be recorded.
void WireTracePort::discardInput() {
    if (isTracing())
        m_writer.addBytes("drop", m_port.input());
    m_port.discardInput();
}
