// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "serial_port_service.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <functional>

// The serial port service on a real device through QSerialPort.
class QtSerialPort : public QObject, public SerialPortService {
    Q_OBJECT
public:
    // Maps the menu's port number (1 to 4) to a device path.
    using DeviceResolver = std::function<QString(int portNumber)>;

    // Received bytes held at most; what comes beyond waits in the system's
    // small queue, where a real line drops it. The largest reply is 460 bytes.
    static constexpr qint64 ReadBufferBytes = 64 * 1024;
    // At rest the port takes nothing more from the system, which would not
    // report a device gone away; so it looks for a hang-up this often.
    static constexpr std::chrono::milliseconds HangUpCheck{250};

    explicit QtSerialPort(DeviceResolver resolver, QObject *parent = nullptr);

    void setCommPort(int portNumber) override { m_portNumber = portNumber; }
    void setSettings(const QString &lineSettings) override { m_lineSettings = lineSettings; }
    int baudRate() const override;
    void setRtsEnable(bool enable) override { m_rtsEnable = enable; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    OpenError openError() const override { return m_openError; }
    void setLostHandler(LostHandler handler) override { m_lostHandler = std::move(handler); }

    bool ctsHolding() override;
    void output(const QByteArray &bytes) override;
    int inBufferCount() override;
    QByteArray input() override;
    void discardInput() override;
    int outBufferCount() override;
    void rest() override;

    // The open device's descriptor (-1 when closed), for waiting on its data.
    int handle() const;

private:
    void onError(QSerialPort::SerialPortError error);
    bool failOpen(int number, const QString &description);
    void listen();
    bool hungUp() const;
    void checkForHangUp();

    DeviceResolver m_resolver;
    QSerialPort m_port;
    int m_portNumber = 1;
    QString m_lineSettings = QStringLiteral("9600,n,8,1");
    bool m_rtsEnable = false;
    bool m_hasModemLines = true;
    QTimer m_hangUpWatch; // runs while the port rests
    OpenError m_openError;
    LostHandler m_lostHandler;
};
