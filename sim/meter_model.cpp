// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_model.h"

#include "factory_blocks.h"
#include "log_report.h"
#include "meter_settings.h"
#include "reading_signal.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace qx740sim {
namespace {

// Plays the meter's side of the serial dialogue. Incoming bytes go either to a block being
// received or, one at a time, to the command switch, whose replies pass through the fault
// distorter. Log records are not made by a timer: receive() first catches up on those that have
// fallen due, so the caller's time must be sensible from call to call. Raw settings drive the log
// interval, the date style and the signal's level, so a newly stored block affects later answers
// at once.
constexpr const char *Okay = "OKAY";
constexpr const char *Nope = "NOPE";
constexpr WallClock::duration FallbackHistorySpacing = std::chrono::minutes(1);

// An empty result means that logging is off, which callers must tell apart from a real interval,
// since stepping by zero would never pass the current time.
std::optional<WallClock::duration> logInterval(const Bytes &settings) {
    const double seconds = MeterSettings(settings).logIntervalSeconds();
    if (seconds <= 0.0)
        return std::nullopt;
    return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

MeterModel::MeterModel(const MeterConfig &config, WallTime start)
    : m_fault(config.fault), m_start(start), m_clock(config.clockOffset),
      m_settings(factorySettingsBlock()), m_rfTable(factoryRfTable()), m_distorter(config.fault) {
    const auto spacing = logInterval(m_settings).value_or(FallbackHistorySpacing);
    // Goes from the oldest record to the newest: 30 records a minute apart run from 30 minutes to
    // one minute before the start. The fallback spacing gives a history even when logging is off.
    for (int k = config.historyRecords; k > 0; --k) {
        const WallTime at = start - k * spacing;
        m_log.record({m_clock.now(at), ppmAt(at)});
    }
    m_nextLogAt = start + spacing;
}

// Replaces the block without calling the listener, so restored state is not reported back as a new
// block.
bool MeterModel::loadSettingsBlock(const Bytes &block) {
    if (block.size() != SettingsBlockSize)
        return false;
    m_settings = block;
    return true;
}

bool MeterModel::loadRfTable(const Bytes &table) {
    if (table.size() != RfTableSize)
        return false;
    m_rfTable = table;
    return true;
}

Bytes MeterModel::receive(std::string_view bytes, WallTime now) {
    // Due records come first, so that a count or dump in these bytes includes them and a settings
    // block in them cannot change how they were made.
    logDueRecords(now);
    Bytes reply;
    while (!bytes.empty()) {
        // Asked again on each round, because a command may open a block whose data follows in the
        // same call. Bytes left over after a complete block are read as commands.
        if (m_incoming.waiting(now)) {
            bytes.remove_prefix(m_incoming.take(bytes, now));
            if (m_incoming.complete()) {
                const auto [kind, data] = m_incoming.finish();
                storeBlock(kind, data, now);
            }
            continue;
        }
        reply += m_distorter.distort(answer(bytes.front(), now), bytes.front());
        bytes.remove_prefix(1);
    }
    return reply;
}

Bytes MeterModel::answer(char command, WallTime now) {
    // This fault refuses only the clock, count and clear commands; the others answer as usual.
    const bool refuses = m_fault.kind == FaultKind::Nope;
    switch (command) {
    case 'X':
        return "OK";
    case 'S':
        return m_settings;
    case 'N':
        return acceptBlock(BlockKind::Settings, SettingsBlockSize, now);
    case 'F':
        return m_rfTable;
    case 'f':
        return acceptBlock(BlockKind::RfTable, RfTableSize, now);
    case 'T':
        return m_clock.snapshot(now, MeterSettings(m_settings).europeanStyle());
    case 't':
        return refuses ? Nope : acceptBlock(BlockKind::Clock, ClockBlockSize, now);
    case 'C': {
        if (refuses)
            return Nope;
        char count[16];
        // Padded to four digits: 42 free records are sent as "0042".
        std::snprintf(count, sizeof count, "%04d", m_log.freeCount());
        return count;
    }
    case 'M':
        if (refuses)
            return Nope;
        m_log.clear();
        restartLogging(now);
        return Okay;
    case 'P':
        if (m_fault.kind == FaultKind::Lamp)
            return "LAMP";
        return ReadingSignal::formatReading(ppmAt(now));
    case 'D':
        if (m_fault.kind == FaultKind::Noise)
            return noisyLogText();
        return m_fault.kind == FaultKind::BigDump ? bigLogText(now) : logText();
    default:
        return {}; // line noise and unknown commands go unanswered
    }
}

Bytes MeterModel::acceptBlock(BlockKind kind, std::size_t size, WallTime now) {
    // The receiver is armed before the reply is returned, so the next byte already counts as block
    // data. Storing the finished block sends no answer of its own.
    m_incoming.expect(kind, size, now);
    return Okay;
}

void MeterModel::storeBlock(BlockKind kind, const Bytes &data, WallTime now) {
    switch (kind) {
    case BlockKind::Settings: {
        // Must be read before the block is replaced. Comparing optionals also catches logging
        // being switched on or off, while an unchanged interval leaves the schedule alone.
        const auto oldInterval = logInterval(m_settings);
        m_settings = data;
        if (logInterval(m_settings) != oldInterval)
            restartLogging(now);
        break;
    }
    case BlockKind::RfTable:
        m_rfTable = data;
        break;
    case BlockKind::Clock:
        m_clock.set(data, now); // an impossible time is ignored, as the meter does
        break;
    }
    // Runs for all three kinds of block, after the members have been updated, so a listener that
    // reads the model sees the new data.
    if (m_listener)
        m_listener(kind, data);
}

void MeterModel::restartLogging(WallTime now) {
    // With logging off the value is not used: logDueRecords() returns before looking at it.
    m_nextLogAt = now + logInterval(m_settings).value_or(WallClock::duration::zero());
}

void MeterModel::logDueRecords(WallTime now) {
    const auto interval = logInterval(m_settings);
    if (!interval)
        return;
    // Each record carries its scheduled time, not the time of the call. With a 10 s interval, a
    // record due at 12:00:00 and a call at 12:00:25, records are made for :00, :10 and :20, and
    // the next is due at :30.
    while (m_nextLogAt <= now && m_log.freeCount() > 0) {
        m_log.record({m_clock.now(m_nextLogAt), ppmAt(m_nextLogAt)});
        m_nextLogAt += *interval;
    }
    m_nextLogAt = std::max(m_nextLogAt, now); // a full memory does not pile up a backlog
}

double MeterModel::ppmAt(WallTime pcTime) const {
    const MeterSettings settings(m_settings);
    // Counts PC time since the start, so setting the meter's clock does not shift the signal.
    // Whole seconds make a reading and a log record of the same second agree.
    const auto elapsed = std::chrono::floor<std::chrono::seconds>(pcTime - m_start);
    return ReadingSignal::ppmAt(elapsed, std::max(settings.peakAlarm(), settings.stelAlarm()));
}

Bytes MeterModel::logText() const {
    const LogReport report(m_settings);
    Bytes text = report.header();
    for (const LogRecord &entry : m_log.records())
        text += report.line(entry);
    if (m_fault.kind != FaultKind::NoHash)
        text += LogReport::EndMark;
    return text;
}

Bytes MeterModel::bigLogText(WallTime now) const {
    // A long session logged once a second, cut where the text is big enough.
    const LogReport report(m_settings);
    Bytes text = report.header();
    // Estimates the lines needed from the size of a blank record's line; the extra one makes up
    // for the division rounding down. Lines of 30 bytes would give 307200 / 30 + 1 = 10241, so the
    // log would start 10241 seconds back.
    const std::size_t roughCount = BigDumpBytes / report.line({}).size() + 1;
    for (std::size_t i = roughCount; i > 0 && text.size() < BigDumpBytes; --i) {
        const WallTime at = now - std::chrono::seconds(i);
        text += report.line({m_clock.now(at), ppmAt(at)});
    }
    return text + LogReport::EndMark;
}

Bytes MeterModel::noisyLogText() const {
    // A line that never goes quiet: printable bytes, none of them a line end or "#".
    Bytes text = logText();
    // Relies on the mark being a single character and on logText() having added it, which it does
    // under the noise fault.
    text.pop_back(); // the end mark
    const std::size_t start = text.size();
    text.resize(start + NoiseBytes);
    // Codes run from 36 ('$') to 36 + 89 = 125 ('}'), just above '#' at 35.
    for (std::size_t i = 0; i < NoiseBytes; ++i)
        text[start + i] = static_cast<char>('$' + i % 90);
    return text;
}

} // namespace qx740sim
