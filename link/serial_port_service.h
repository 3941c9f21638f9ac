// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the program asks of a serial port. One real implementation talks to a
// device; the test double is an in-memory meter.
class SerialPortService {
public:
    // Number and description of the most recent failed open.
    struct OpenError {
        int number = 0;
        QString description;
    };

    // Told why, once, when an open device fails or goes away (cable pulled,
    // adapter unplugged); the port is closed by then.
    using LostHandler = std::function<void(const QString &reason)>;

    virtual ~SerialPortService() = default;

    virtual void setCommPort(int portNumber) = 0;              // 1 to 4
    virtual void setSettings(const QString &lineSettings) = 0; // "9600,n,8,1"
    // The rate of the line settings given last; 0 when they are not a valid line.
    virtual int baudRate() const = 0;
    virtual void setRtsEnable(bool enable) = 0;

    // PortOpen = true: false when the port could not be opened; see openError().
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual OpenError openError() const = 0;
    virtual void setLostHandler(LostHandler handler) = 0;

    virtual bool ctsHolding() = 0;
    virtual void output(const QByteArray &bytes) = 0;
    virtual int inBufferCount() = 0;
    virtual QByteArray input() = 0;
    // Drops every received byte, those the system still holds included.
    virtual void discardInput() = 0;
    // Bytes queued but not yet on the wire (kernel queue included).
    virtual int outBufferCount() = 0;
    // Nobody waits for bytes until the next output(), inBufferCount(), input()
    // or discardInput(): meanwhile a port may leave what arrives in the
    // system's queue, so that noise on an idle line costs no CPU.
    virtual void rest() {}
};
