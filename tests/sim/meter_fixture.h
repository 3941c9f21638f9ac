// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter_model.h"

#include <QByteArray>

#include <chrono>
#include <cstddef>
#include <vector>

// A simulated meter with a hand-moved clock, started at 14:05:09 on
// 24 September 2027 (meter clock = PC clock) with 30 records in memory.
struct MeterFixture {
    explicit MeterFixture(qx740sim::FaultMode fault = {});

    QByteArray send(const QByteArray &bytes);
    void wait(std::chrono::milliseconds span) { now += span; }
    // Sends a settings block through "N"; fails the test if it is not taken.
    void applySettings(const QByteArray &block);

    static qx740sim::WallTime startTime();

    qx740sim::MeterModel model;
    qx740sim::WallTime now;
    std::vector<std::pair<qx740sim::BlockKind, QByteArray>> storedBlocks;
};

// The factory settings block with `bytes` written at `offset`.
QByteArray factorySettingsWith(std::size_t offset, const QByteArray &bytes);
QByteArray wireBytes(float value);
// 0, 1, 2, ... 255, 0, 1, ...: every byte value, the command letters and "#" among them.
QByteArray everyByteValue(int size);
