// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "serial_port_service.h"

#include <QList>
#include <QMap>

// An in-memory meter on the far end of the serial port. Time is counted in
// passes of the program's waiting loops: tick() is one pass.
class TestMeter : public SerialPortService {
public:
    // --- scripting
    // Replies sent whenever exactly `command` is written.
    void replyTo(const QByteArray &command, const QByteArray &reply, int afterPasses = 0,
                 int passesPerByte = 0);
    // Sent instead of the reply above the next time `command` is written; each
    // call queues one more such write.
    void replyOnceTo(const QByteArray &command, const QByteArray &reply);
    // Schedules bytes to reach the receive buffer: the first after `afterPasses`
    // passes, each next one `passesPerByte` passes later (0: all together).
    void arrive(const QByteArray &bytes, int afterPasses = 0, int passesPerByte = 0);
    void setCts(bool held) { m_cts = held; }
    void failNextOpen(int number, const QString &description);
    void unplug(); // the device disappears
    // Written bytes leave the PC `passes` passes after the write (-1: never, as
    // on a line that does not take them).
    void setOutputPasses(int passes) { m_outputPasses = passes; }
    void tick();

    // --- what the program did
    QByteArray written;
    int ctsReads = 0;
    int ticks = 0;
    int portNumber = 0;
    QString lineSettings;
    bool rtsEnabled = false;
    int opens = 0;

    // --- SerialPortService
    void setCommPort(int number) override { portNumber = number; }
    void setSettings(const QString &settings) override { lineSettings = settings; }
    int baudRate() const override;
    void setRtsEnable(bool enable) override { rtsEnabled = enable; }
    bool open() override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    OpenError openError() const override { return m_openError; }
    void setLostHandler(LostHandler handler) override { m_lostHandler = std::move(handler); }
    bool ctsHolding() override;
    void output(const QByteArray &bytes) override;
    int inBufferCount() override { return int(m_received.size()); }
    QByteArray input() override;
    void discardInput() override { m_received.clear(); }
    int outBufferCount() override { return m_unsent; }

private:
    struct Reply {
        QByteArray bytes;
        int afterPasses;
        int passesPerByte;
    };
    struct Arrival {
        int atTick;
        char byte;
    };
    QMap<QByteArray, Reply> m_replies;
    QMap<QByteArray, QList<QByteArray>> m_onceReplies;
    QList<Arrival> m_arrivals;
    QByteArray m_received;
    bool m_open = false;
    bool m_cts = true;
    bool m_failOpen = false;
    OpenError m_openError;
    LostHandler m_lostHandler;
    int m_unsent = 0;
    int m_outputPasses = 1;
    int m_unsentUntil = 0;
};
