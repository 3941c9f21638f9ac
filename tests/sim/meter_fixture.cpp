// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_fixture.h"

#include "factory_blocks.h"

#include <QTest>

using namespace qx740sim;

// Drives a MeterModel in time that moves only when a test says so. Model and clock start at the
// same moment, send() hands over bytes together with the current `now`, and blocks the model
// reports are copied into storedBlocks for the test to inspect.
MeterFixture::MeterFixture(FaultMode fault)
    : model({fault, {}, 30}, startTime()), now(startTime()) {
    // The listener captures `this`, so the fixture must stay where it was built for as long as the
    // model may call it.
    model.setBlockListener([this](BlockKind kind, const Bytes &data) {
        storedBlocks.emplace_back(kind, QByteArray::fromStdString(data));
    });
}

QByteArray MeterFixture::send(const QByteArray &bytes) {
    return QByteArray::fromStdString(model.receive(bytes.toStdString(), now));
}

void MeterFixture::applySettings(const QByteArray &block) {
    QCOMPARE(send("N" + block), QByteArray("OKAY"));
    QCOMPARE(QByteArray::fromStdString(model.settingsBlock()), block);
}

WallTime MeterFixture::startTime() {
    using namespace std::chrono;
    return sys_days{year{2027} / September / 24} + hours{14} + minutes{5} + seconds{9};
}

QByteArray factorySettingsWith(std::size_t offset, const QByteArray &bytes) {
    QByteArray block = QByteArray::fromStdString(factorySettingsBlock());
    // Replaces as many bytes as it inserts, so the block keeps its length provided offset plus
    // size stays within it.
    block.replace(static_cast<qsizetype>(offset), bytes.size(), bytes);
    return block;
}

QByteArray wireBytes(float value) {
    return QByteArray::fromStdString(qx740sim::wireSingle(value));
}

QByteArray everyByteValue(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}
