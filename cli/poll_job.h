// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

// `poll` away from its command line: the meter's reading polled as the run
// window polls it (pollReading), one poll every interval from the first,
// until `count` readings, a reply that stops the run window's poll, or
// Ctrl+C or SIGTERM. Each reading is handed on as it comes.
class PollJob {
public:
    using Reading = std::function<void(const QDateTime &polledAt, float value)>;
    using Clock = std::function<QDateTime()>;

    struct Outcome {
        int readings = 0;
        std::optional<QString> failure; // the run window's words for the reply
        int stopSignal = 0;
    };

    // `count` 0: until stopped.
    PollJob(CommandExchange &exchange, int count, std::chrono::milliseconds interval)
        : m_exchange(exchange), m_count(count), m_interval(interval) {}
    void setClock(Clock clock) { m_clock = std::move(clock); }

    Outcome run(const Reading &reading);

private:
    CommandExchange &m_exchange;
    const int m_count;
    const std::chrono::milliseconds m_interval;
    Clock m_clock = &QDateTime::currentDateTime;
};
