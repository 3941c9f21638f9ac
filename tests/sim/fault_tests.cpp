// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "factory_blocks.h"
#include "meter_fixture.h"

#include <QTest>

using namespace qx740sim;

// Checks how each simulated fault changes the meter's replies, and how parseFaultMode() turns
// option text into a fault or refuses it. Most tests build a MeterFixture with one fault, send
// command bytes and compare the result with the normal replies or the factory blocks; the parsing
// test needs no meter. The metatype declaration lets the data tables carry FaultKind as a column,
// so it has to stand at global scope ahead of the tables that use it.
Q_DECLARE_METATYPE(qx740sim::FaultKind)

namespace {
// Filled during static initialisation, so factorySettingsBlock() must not rely on globals of
// another source file that may not be set up yet.
const QByteArray FactorySettings = QByteArray::fromStdString(factorySettingsBlock());
} // namespace

void TestSim::faultReplies_data() {
    QTest::addColumn<FaultKind>("fault");
    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<QByteArray>("replies");

    QTest::newRow("silent: no link answer") << FaultKind::Silent << QByteArray("X") << QByteArray();
    QTest::newRow("silent: no block") << FaultKind::Silent << QByteArray("S") << QByteArray();
    QTest::newRow("partial: half an OK")
        << FaultKind::Partial << QByteArray("X") << QByteArray("O");
    // The cut depends on the reply: 16 of the block's 113 bytes get through, but one of the two in
    // OK.
    QTest::newRow("partial: start of the block")
        << FaultKind::Partial << QByteArray("S") << FactorySettings.left(16);
    QTest::newRow("extra: stray bytes after OK")
        << FaultKind::Extra << QByteArray("X") << QByteArray("OK\r\n?");
    // Replies to several commands sent in one call come back joined, so the stray bytes must show
    // up after OK and again after OKAY.
    QTest::newRow("extra: after each reply")
        << FaultKind::Extra << QByteArray("XM") << QByteArray("OK\r\n?OKAY\r\n?");
    QTest::newRow("nope: clock, memory count and clear refused")
        << FaultKind::Nope << QByteArray("tCM") << QByteArray("NOPENOPENOPE");
    // A refused "t" takes no clock block after it: the next byte is a command.
    QTest::newRow("nope: still listening")
        << FaultKind::Nope << QByteArray("tX") << QByteArray("NOPEOK");
    // Only the announcement is sent here; the refusals cover "t", "C" and "M", not "N".
    QTest::newRow("nope: blocks still taken")
        << FaultKind::Nope << QByteArray("N") << QByteArray("OKAY");
    QTest::newRow("lamp: not in run screen")
        << FaultKind::Lamp << QByteArray("P") << QByteArray("LAMP");
    QTest::newRow("lamp: other commands normal")
        << FaultKind::Lamp << QByteArray("MX") << QByteArray("OKAYOK");
    // send() returns the reply without any delay, so this row can check the content but not the
    // pauses.
    QTest::newRow("slow: content unchanged, only timing")
        << FaultKind::Slow << QByteArray("S") << FactorySettings;
}

void TestSim::faultReplies() {
    QFETCH(FaultKind, fault);
    QFETCH(QByteArray, commands);
    QFETCH(QByteArray, replies);
    MeterFixture meter({fault});
    QCOMPARE(meter.send(commands), replies);
}

// Garbage keeps the length of the true reply, 2 bytes for "X" and 113 for "S", and changes the
// content. Two bytes have 65,536 values, so 200 evenly drawn replies would hardly ever repeat;
// asking for more than 150 different ones leaves ample room for chance.
void TestSim::garbageNeverMatchesTheAnswer() {
    MeterFixture meter({FaultKind::Garbage});
    QSet<QByteArray> seen;
    for (int i = 0; i < 200; ++i) {
        const QByteArray reply = meter.send("X");
        QCOMPARE(reply.size(), 2);
        QVERIFY(reply != "OK");
        seen.insert(reply);
    }
    QVERIFY2(seen.size() > 150, "garbage should not repeat itself");
    const QByteArray block = meter.send("S");
    QCOMPARE(block.size(), 113);
    QVERIFY(block != FactorySettings);
}

void TestSim::logEndMarkFaults() {
    MeterFixture noHash({FaultKind::NoHash});
    const QByteArray cut = noHash.send("D");
    // Without the mark the log still ends on a whole line, so a reader cannot tell from the last
    // line that something is missing.
    QVERIFY(cut.endsWith("\r\n"));
    QVERIFY(!cut.contains('#'));

    MeterFixture bigDump({FaultKind::BigDump});
    const QByteArray big = bigDump.send("D");
    QVERIFY2(big.size() >= 300 * 1024, qPrintable(QString::number(big.size())));
    QVERIFY(big.size() < 400 * 1024);
    QCOMPARE(big.count('#'), 1);
    QVERIFY(big.endsWith("\r\n#"));

    MeterFixture noise({FaultKind::Noise});
    const QByteArray endless = noise.send("D");
    // The noise holds no line ends, so the last one marks where the log stops and the noise
    // starts. A line-end pair inside the noise would move this point and make the measured tail
    // too short.
    const qsizetype logEnd = endless.lastIndexOf("\r\n") + 2;
    QVERIFY(endless.size() - logEnd >= qsizetype(MeterModel::NoiseBytes));
    QCOMPARE(endless.count('#'), 0);
    QVERIFY(!endless.mid(logEnd).contains('\r') && !endless.mid(logEnd).contains('\n'));
}

// One bit of one byte of the settings block and the RF table, every time or
// in the first block sent only; every other reply as the meter sends it.
void TestSim::flipFaultsTouchOnlyBlocks() {
    const QByteArray factoryTable = QByteArray::fromStdString(factoryRfTable());
    // Takes the block by value, so the caller's copy stays whole. Flipping the lowest bit at
    // offset 4 of the settings turns 0x31 into 0x30, which makes the alarm text 0100 read 0000.
    const auto flippedAt = [](QByteArray block, int offset) {
        block[offset] = char(block[offset] ^ 0x01);
        return block;
    };
    const auto every = parseFaultMode("flip=4");
    QVERIFY(every && every->kind == FaultKind::Flip && every->flipOffset == 4);
    MeterFixture steady(*every);
    QCOMPARE(steady.send("S"), flippedAt(FactorySettings, 4));
    QCOMPARE(steady.send("S"), flippedAt(FactorySettings, 4));
    QCOMPARE(steady.send("F"), flippedAt(factoryTable, 4));
    // Replies that are not blocks stay untouched, even though the four digits of the memory count
    // are sent while the fault is active.
    QCOMPARE(steady.send("XC"), QByteArray("OK4065"));

    const auto once = parseFaultMode("flip-once=112");
    QVERIFY(once && once->kind == FaultKind::FlipOnce && once->flipOffset == 112);
    MeterFixture damaged(*once);
    // Offset 112 is the last byte of the 113-byte block. The first block uses up the single flip,
    // so the second "S" and the "F" after it must both come back whole.
    QCOMPARE(damaged.send("S"), flippedAt(FactorySettings, 112));
    QCOMPARE(damaged.send("S"), FactorySettings);
    QCOMPARE(damaged.send("F"), factoryTable);

    // Beyond the settings block, within the table.
    MeterFixture far(*parseFaultMode("flip=459"));
    // The settings block ends at offset 112, so a flip at 459 has nothing to change there and must
    // leave the block and its length alone.
    QCOMPARE(far.send("S"), FactorySettings);
    QCOMPARE(far.send("F"), flippedAt(factoryTable, 459));
}

void TestSim::faultModeParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<FaultKind>("kind");
    QTest::addColumn<qulonglong>("hangupAfter");

    QTest::newRow("silent") << "silent" << true << FaultKind::Silent << 0ull;
    QTest::newRow("bigdump") << "bigdump" << true << FaultKind::BigDump << 0ull;
    QTest::newRow("noise") << "noise" << true << FaultKind::Noise << 0ull;
    QTest::newRow("flood") << "flood" << true << FaultKind::Flood << 0ull;
    QTest::newRow("hangup=40") << "hangup=40" << true << FaultKind::Hangup << 40ull;
    // Zero is a count like any other. The row for "hangup=" also carries 0, so the valid column
    // alone tells the two apart.
    QTest::newRow("hangup=0") << "hangup=0" << true << FaultKind::Hangup << 0ull;
    QTest::newRow("hangup without count") << "hangup=" << false << FaultKind::None << 0ull;
    QTest::newRow("hangup negative") << "hangup=-1" << false << FaultKind::None << 0ull;
    QTest::newRow("hangup trailing junk") << "hangup=5x" << false << FaultKind::None << 0ull;
    QTest::newRow("bare hangup") << "hangup" << false << FaultKind::None << 0ull;
    QTest::newRow("flip without offset") << "flip=" << false << FaultKind::None << 0ull;
    QTest::newRow("flip-once not a number") << "flip-once=x" << false << FaultKind::None << 0ull;
    QTest::newRow("bare flip") << "flip" << false << FaultKind::None << 0ull;
    QTest::newRow("upper case") << "SILENT" << false << FaultKind::None << 0ull;
    QTest::newRow("empty") << "" << false << FaultKind::None << 0ull;
}

void TestSim::faultModeParsing() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(FaultKind, kind);
    QFETCH(qulonglong, hangupAfter);
    const auto mode = parseFaultMode(text.toStdString());
    QCOMPARE(mode.has_value(), valid);
    // For refused text there is no mode to look into, and the kind and count in those rows are
    // mere fillers. For accepted kinds that take no count, hangupAfterBytes must be 0.
    if (valid) {
        QCOMPARE(mode->kind, kind);
        QCOMPARE(mode->hangupAfterBytes, hangupAfter);
    }
}
