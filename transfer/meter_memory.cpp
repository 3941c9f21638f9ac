// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_memory.h"

#include "meter_commands.h"

#include <QCoreApplication>

MemoryReading readFreeMemory(CommandExchange &exchange) {
    MemoryReading reading;
    reading.answer = exchange.exchangeWhenFree(MeterCommands::ReadFreeMemory);
    reading.reason = exchange.heldBackReason();
    if (MeterCommands::ReadFreeMemory.succeeded(reading.answer))
        reading.count = freeMemoryCount(reading.answer);
    reading.done = reading.count.has_value();
    return reading;
}

// The failure is the Report dialog's, translated as its own.
MemoryReset resetMemory(CommandExchange &exchange) {
    MemoryReset reset;
    reset.answer = exchange.exchangeWhenFree(MeterCommands::ClearMemory);
    reset.done = MeterCommands::ClearMemory.succeeded(reset.answer);
    if (!reset.done) {
        reset.words = QCoreApplication::translate("Rep_form", "Memory NOT Reset!");
        reset.reason = exchange.heldBackReason();
        return reset;
    }
    const QByteArray after = exchange.exchangeWhenFree(*MeterCommands::ClearMemory.followedBy);
    // Just cleared, the meter's refusal to count means nothing is logged.
    reset.countAfter = after == MeterCommands::ReadFreeMemory.reply ? 0 : freeMemoryCount(after);
    return reset;
}
