// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "event_loop_pacer.h"
#include "instrument_link.h"
#include "qt_serial_port.h"
#include "sim_process.h"

#include <QStringList>

// The program's real serial path (QSerialPort, paced waits, the command
// primitive) open on qx740-sim's pseudo-terminal.
struct SimLine {
    explicit SimLine(ExchangePassLimits limits = {}) : exchange(port, pacer, limits) {}

    SimProcess sim;
    QtSerialPort port{[this](int) { return sim.devicePath(); }};
    EventLoopPacer pacer{[this] { return port.handle(); }};
    CommandExchange exchange;
    bool connected = true;

    // Starts the simulator with `options` at `baud` and opens the port on it.
    bool open(const QStringList &options = {}, int baud = 9600) {
        if (!sim.start(QStringList{QStringLiteral("--baud"), QString::number(baud)} + options))
            return false;
        port.setSettings(QStringLiteral("%1,n,8,1").arg(baud));
        port.setRtsEnable(true);
        return port.open();
    }
    InstrumentLink link() { return {port, pacer, exchange, connected}; }
};
