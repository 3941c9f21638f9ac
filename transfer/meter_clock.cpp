// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_clock.h"

#include "meter_commands.h"

#include <QCoreApplication>

ProcedureResult readMeterClock(CommandExchange &exchange) {
    const QByteArray answer = exchange.exchangeWhenFree(MeterCommands::ReadClock);
    return {MeterCommands::ReadClock.succeeded(answer), {}, answer, exchange.heldBackReason()};
}

// The failure is the Setup dialog's, translated as its own.
ClockSetting setMeterClock(CommandExchange &exchange, PassPacer &pacer, const PcClock &now,
                           const std::function<bool()> &readBackWanted) {
    ClockSetting setting;
    // `now` is copied: a dialog that passed it may be gone by the time the
    // meter answers.
    const auto readPcClock = [&setting, now] { setting.sent = clockBlock(now()); };
    setting.answer = exchange.transmitBlock(MeterCommands::SetClock, setting.sent, readPcClock);
    setting.done = MeterCommands::SetClock.succeeded(setting.answer);
    if (!setting.done) {
        setting.sent.clear();
        setting.words =
            QCoreApplication::translate("Set_form", " There was a problem while adjusting time.");
        setting.reason = exchange.heldBackReason();
        return setting;
    }
    for (int i = 0; i < ClockSettlePasses; ++i)
        pacer.pass();
    if (readBackWanted && !readBackWanted())
        return setting;
    const ProcedureResult read = readMeterClock(exchange);
    setting.readBackAnswer = read.answer;
    if (read.done)
        setting.readBack = read.answer;
    return setting;
}
