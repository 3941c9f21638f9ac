// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "serial_port_service.h"
#include "wire_trace_writer.h"

#include <optional>

// A serial port service that, while a trace is being recorded, writes every
// byte that passes through it and every change of the port into a wire trace
// (link/WIRE_TRACE.md); otherwise it only passes each call on.
class WireTracePort : public SerialPortService {
public:
    // Maps the menu's port number (1 to 4) to the device the port opens for it.
    using DeviceResolver = std::function<QString(int portNumber)>;

    // `program` names the program in the header: "QXLink 1.0.0".
    WireTracePort(SerialPortService &port, QString program, DeviceResolver device);
    ~WireTracePort() override;

    // Records into `path` from now on, replacing a trace in progress. The header
    // names `device` and `lineSettings`, what the port is set to open, or what
    // it has open. False with the system's reason when the file cannot be written.
    bool startTrace(const QString &path, const QString &device, const QString &lineSettings,
                    QString &error);
    void stopTrace() { m_writer.stop(); }
    bool isTracing() const { return m_writer.isRecording(); }
    QString tracePath() const { return m_writer.path(); }
    // Told the reason once when the trace's file cannot be written any more.
    void setTraceFailureHandler(WireTraceWriter::FailureHandler handler) {
        m_writer.setFailureHandler(std::move(handler));
    }

    void setCommPort(int portNumber) override;
    void setSettings(const QString &lineSettings) override;
    int baudRate() const override { return m_port.baudRate(); }
    void setRtsEnable(bool enable) override { m_port.setRtsEnable(enable); }

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    OpenError openError() const override { return m_port.openError(); }
    void setLostHandler(LostHandler handler) override { m_lostHandler = std::move(handler); }

    bool ctsHolding() override;
    void output(const QByteArray &bytes) override;
    int inBufferCount() override { return m_port.inBufferCount(); }
    QByteArray input() override;
    void discardInput() override;
    int outBufferCount() override { return m_port.outBufferCount(); }
    void rest() override { m_port.rest(); }

private:
    void recordOpen();
    void deviceLost(const QString &reason);

    SerialPortService &m_port;
    QString m_program;
    DeviceResolver m_device;
    int m_portNumber = 1;
    QString m_lineSettings;
    QString m_openDevice, m_openLineSettings; // while the port is open
    std::optional<bool> m_cts;                // as last recorded
    LostHandler m_lostHandler;
    WireTraceWriter m_writer;
};
