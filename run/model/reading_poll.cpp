// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_poll.h"

#include "meter_commands.h"
#include "poll_reply.h"
#include "text_to_number.h"

PolledReading pollReading(CommandExchange &exchange) {
    PolledReading polled;
    polled.reply = exchange.Get_Comm_Data(MeterCommands::ReadReading);
    polled.failure = pollFailureText(polled.reply);
    // On a failure value stays 0, which a real reading can also be, so callers have to look at
    // failure first.
    if (!polled.failure)
        polled.value = float(Text_To_Number(polled.reply));
    return polled;
}
