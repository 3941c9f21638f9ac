// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "instrument_clock.h"
#include "pass_pacer.h"
#include "procedure_result.h"

// The meter's clock, read and set as the Setup dialog does it.

// Reads the clock once pending events have run: done with its reply as
// `answer` (shown uninterpreted, "NOPE" included), else the result word.
ProcedureResult readMeterClock(CommandExchange &exchange);

struct ClockSetting : ProcedureResult {
    QByteArray sent;           // the block written once the meter said "OKAY"
    QByteArray readBack;       // the clock read afterwards; empty when not read or no reply
    QByteArray readBackAnswer; // that read's reply or result word; empty when not read
};

// Announces a clock block and, on "OKAY", writes `now()` read at that moment,
// so the meter gets the time the block leaves. Once the meter has settled
// (ClockSettlePasses), reads the clock back unless `readBackWanted` says no
// (a dialog closed meanwhile). Done when the meter took the block; `words`
// is the failure otherwise.
ClockSetting setMeterClock(CommandExchange &exchange, PassPacer &pacer, const PcClock &now,
                           const std::function<bool()> &readBackWanted = {});
