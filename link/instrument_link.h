// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "pass_pacer.h"
#include "serial_port_service.h"

// The link as the windows opened from the main window reach it: the port, the
// pacing of waits, the command primitive and whether the meter is linked.
struct InstrumentLink {
    SerialPortService &port;
    PassPacer &pacer;
    CommandExchange &exchange;
    const bool &Connected; // the main window's flag; changes as the link does
};
