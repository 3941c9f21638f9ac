// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "procedure_result.h"

// The standing text while a link is being set up, before the port opens.
QString linkAttemptText();

// The link's handshake on a port already open: done only when the meter
// answers exactly "OK" ("Busy" is no answer). The caller closes the port on a
// failure.
ProcedureResult shakeHands(CommandExchange &exchange);
