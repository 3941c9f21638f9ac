// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"

#include <QByteArray>
#include <QString>
#include <optional>

// One poll of the live reading, as the run window's tick and the command
// line's `poll` both make it.
struct PolledReading {
    QByteArray reply;               // as received
    std::optional<QString> failure; // the message when the reply stops the poll
    float value = 0;                // the reading; a reply that is no number is 0
};

// Asks the meter for its reading ("P", 4 bytes).
PolledReading pollReading(CommandExchange &exchange);
