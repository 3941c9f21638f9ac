// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "counting_pacer.h"
#include "instrument_link.h"
#include "test_meter.h"

// The program's side of the line wired to the in-memory meter, port open and
// linked. Time is counted in passes.
struct MemoryLine {
    TestMeter meter;
    CountingPacer pacer{&meter};
    CommandExchange exchange;
    bool connected = true;

    explicit MemoryLine(ExchangePassLimits limits = {}) : exchange(meter, pacer, limits) {
        meter.open();
    }
    InstrumentLink link() { return {meter, pacer, exchange, connected}; }
};
