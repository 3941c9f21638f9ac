// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "block_receiver.h"
#include "data_log.h"
#include "fault_mode.h"
#include "meter_clock.h"

#include <functional>

// The meter's side of the serial protocol as a pure state machine: bytes in,
// bytes out, time passed in by the caller. Pacing and the line itself belong
// to the I/O layer.
namespace qx740sim {

struct MeterConfig {
    FaultMode fault;
    // Added to the PC clock to give the meter's clock (the local UTC offset
    // makes the meter show local time).
    WallClock::duration clockOffset{};
    // Records already in memory when the meter is switched on.
    int historyRecords = 30;
};

class MeterModel {
public:
    using BlockListener = std::function<void(BlockKind, const Bytes &)>;

    MeterModel(const MeterConfig &config, WallTime start);

    // Feeds received bytes; returns what the meter sends back.
    Bytes receive(std::string_view bytes, WallTime now);

    const Bytes &settingsBlock() const { return m_settings; }
    const Bytes &rfTable() const { return m_rfTable; }
    // For state restored from disk; a block of the wrong size is refused.
    bool loadSettingsBlock(const Bytes &block);
    bool loadRfTable(const Bytes &table);

    // Called whenever a new settings block or RF table has been taken.
    void setBlockListener(BlockListener listener) { m_listener = std::move(listener); }

    // Smallest size of the log sent by the "bigdump" fault.
    static constexpr std::size_t BigDumpBytes = 300 * 1024;
    // Size of the line noise sent by the "noise" fault: over an hour at 9600 baud.
    static constexpr std::size_t NoiseBytes = 4 * 1024 * 1024;

private:
    Bytes answer(char command, WallTime now);
    Bytes acceptBlock(BlockKind kind, std::size_t size, WallTime now);
    void storeBlock(BlockKind kind, const Bytes &data, WallTime now);
    void restartLogging(WallTime now);
    void logDueRecords(WallTime now);
    double ppmAt(WallTime pcTime) const;
    Bytes logText() const;
    Bytes bigLogText(WallTime now) const;
    Bytes noisyLogText() const;

    FaultMode m_fault;
    WallTime m_start;
    MeterClock m_clock;
    DataLog m_log;
    WallTime m_nextLogAt;
    Bytes m_settings;
    Bytes m_rfTable;
    BlockReceiver m_incoming;
    ReplyDistorter m_distorter;
    BlockListener m_listener;
};

} // namespace qx740sim
