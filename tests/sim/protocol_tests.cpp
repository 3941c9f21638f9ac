// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "factory_blocks.h"
#include "meter_fixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace qx740sim;

// Checks the meter's side of the conversation: the reply to each command letter, the byte layout
// of the factory blocks, and the way blocks are received. A block is announced with "N" or "f",
// which is answered at once; the bytes that follow are then data until the block is full, and "S"
// or "F" reads it back. The tests send blocks whole, in pieces, followed by commands and with a
// gap, to show where data ends and commands begin again.
void TestSim::commandReplies_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("replyPattern");

    QTest::newRow("X link check") << QByteArray("X") << "OK";
    // The reply is turned into text as Latin-1, one character per byte, so this class matches any
    // byte value, line ends included, and the count checks the length.
    QTest::newRow("S settings block") << QByteArray("S") << "[\\x00-\\xff]{113}";
    QTest::newRow("N announces settings") << QByteArray("N") << "OKAY";
    QTest::newRow("F RF table") << QByteArray("F") << "[\\x00-\\xff]{460}";
    QTest::newRow("f announces RF table") << QByteArray("f") << "OKAY";
    QTest::newRow("T clock, month first") << QByteArray("T") << "0924271405";
    QTest::newRow("t announces clock") << QByteArray("t") << "OKAY";
    QTest::newRow("C free memory, 30 records used") << QByteArray("C") << "4065";
    QTest::newRow("M clears memory") << QByteArray("M") << "OKAY";
    // Both forms are four characters wide: one decimal, such as " 0.5" or "12.3", or a whole
    // number padded with spaces, such as " 123".
    QTest::newRow("P reading") << QByteArray("P") << "[ \\d]\\d\\.\\d|[ \\d]{3}\\d";
    QTest::newRow("D log ends with mark") << QByteArray("D") << "[^#]+#";
    // An empty pattern, once anchored, matches nothing but an empty reply, so these rows demand
    // silence.
    QTest::newRow("lower-case x unknown") << QByteArray("x") << "";
    QTest::newRow("carriage return ignored") << QByteArray("\r") << "";
    QTest::newRow("NUL ignored") << QByteArray(1, '\0') << "";
    QTest::newRow("end mark ignored") << QByteArray("#") << "";
}

void TestSim::commandReplies() {
    QFETCH(QByteArray, command);
    QFETCH(QString, replyPattern);
    MeterFixture meter;
    const QString reply = QString::fromLatin1(meter.send(command));
    // Anchoring wraps the whole pattern in a group, so both alternatives of the "P" row must match
    // from end to end.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(replyPattern));
    QVERIFY2(whole.match(reply).hasMatch(), qPrintable("reply: " + reply.left(80)));
}

void TestSim::factoryBlocksAreRealistic() {
    // Hand-typed: the program's defaults as the meter holds them.
    const QByteArray expectedSettings =
        QByteArray::fromHex("010000"
                            "30313030"
                            "00"
                            "42c80000" // peak alarm 0100
                            "30313030"
                            "00"
                            "42c80000" // STEL alarm 0100
                            "31303030"
                            "00"
                            "447a0000" // recorder range 1000
                            "303a3031"
                            "00"
                            "3f800000" // average 0:01 = 1 s
                            "30313a3030"
                            "00"
                            "42700000" // log interval 01:00 = 60 s
                            "303a3031"
                            "00"
                            "3f800000" // TWA interval 0:01 = 1 min
                            "30303030"
                            "00"
                            "00000000" // low span gas
                            "30303030"
                            "00"
                            "00000000"         // high span gas
                            "0100010101010000" // lamp .. RF index: data base, U.S.A.
                            "3030303030303030"
                            "00" // instrument ID
                            "303030303030303030"
                            "00" // user ID
                            "30312e3030"
                            "00"
                            "3f800000" // dilution 01.00
        );
    // Numbers stand in the block twice, as NUL-ended text and as a big-endian single: 0100 goes
    // with 42c80000, which is 100.0. The comparison also fixes the length at 113 bytes and the
    // place of each field, on which the offsets used by other tests rely.
    QCOMPARE(QByteArray::fromStdString(factorySettingsBlock()), expectedSettings);

    const QByteArray table = QByteArray::fromStdString(factoryRfTable());
    QCOMPARE(table.size(), 460);
    // An entry is 12 characters of space-padded name, a NUL, five characters of factor, a NUL and
    // the factor as a four-byte single: 23 bytes, and 20 entries make 460.
    QCOMPARE(table.left(23), QByteArray::fromHex("44454641554c5420202020200030312e3030003f800000"));
    QCOMPARE(table.mid(2 * 23, 23),
             QByteArray::fromHex("42454e5a454e4520202020200030302e3533003f07ae14"));
    for (int i = 0; i < 20; ++i) {
        const QByteArray entry = table.mid(23 * i, 23);
        QVERIFY2(QRegularExpression("^[A-Z][A-Z0-9 -]{11}$")
                     .match(QString::fromLatin1(entry.left(12)))
                     .hasMatch(),
                 entry.left(12));
        QCOMPARE(entry.at(12), '\0');
        QCOMPARE(entry.at(18), '\0');
        // The text and the binary factor must agree: "00.53" parsed as a float has to give the
        // same four bytes as the entry holds.
        QCOMPARE(entry.mid(19, 4), wireBytes(entry.mid(13, 5).toFloat()));
    }
}

void TestSim::blockRoundTrip_data() {
    QTest::addColumn<QByteArray>("announce");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("kind");

    const int settings = int(BlockKind::Settings);
    const int rf = int(BlockKind::RfTable);
    QTest::newRow("settings in one piece")
        << QByteArray("N") << QByteArray("S") << 113 << 200 << settings;
    QTest::newRow("settings byte by byte")
        << QByteArray("N") << QByteArray("S") << 113 << 1 << settings;
    QTest::newRow("RF table in one piece")
        << QByteArray("f") << QByteArray("F") << 460 << 500 << rf;
    // 460 bytes in sevens are 65 full pieces and a last one of five, so the block's end does not
    // fall on a full piece.
    QTest::newRow("RF table in 7-byte chunks")
        << QByteArray("f") << QByteArray("F") << 460 << 7 << rf;
}

void TestSim::blockRoundTrip() {
    QFETCH(QByteArray, announce);
    QFETCH(QByteArray, read);
    QFETCH(int, size);
    QFETCH(int, chunk);
    QFETCH(int, kind);
    MeterFixture meter;
    // Command letters inside a block are data: none of them may be answered.
    const QByteArray block = everyByteValue(size);
    QCOMPARE(meter.send(announce), QByteArray("OKAY"));
    // No piece may be answered, not even the last: a completed block is taken in silence.
    for (int at = 0; at < size; at += chunk)
        QCOMPARE(meter.send(block.mid(at, chunk)), QByteArray());
    QCOMPARE(meter.send(read), block);
    // The listener must hear of the block once, however many pieces it came in.
    QCOMPARE(meter.storedBlocks.size(), std::size_t(1));
    QCOMPARE(int(meter.storedBlocks.front().first), kind);
    QCOMPARE(meter.storedBlocks.front().second, block);
}

void TestSim::commandsAfterBlockInSameChunk() {
    MeterFixture meter;
    const QByteArray block = everyByteValue(113);
    // Exactly 113 bytes after "N" are data, so "X" is a command again. "S" returns the new block,
    // which shows that it is stored before the next command in the same chunk is handled.
    QCOMPARE(meter.send("N" + block + "XS"), "OKAY"
                                             "OK" +
                                                 block);
}

void TestSim::stalledBlock_data() {
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("taken");
    // A 460-byte block at 150 baud leaves 67 ms between bytes; two seconds of
    // silence means the sender gave up.
    QTest::newRow("slow but steady") << 1900 << true;
    QTest::newRow("stalled") << 2100 << false;
}

void TestSim::stalledBlock() {
    QFETCH(int, gapMs);
    QFETCH(bool, taken);
    MeterFixture meter;
    const QByteArray factory = meter.send("S");
    const QByteArray block = everyByteValue(113);
    // The OKAY answers "N"; 50 of the 113 bytes are in when the silence starts, which leaves 63 to
    // come.
    QCOMPARE(meter.send("N" + block.left(50)), QByteArray("OKAY"));
    meter.wait(std::chrono::milliseconds(gapMs));
    const QByteArray rest = block.mid(50);
    // A block given up turns its remaining bytes back into commands; they hold
    // "D" and "F" (0x44, 0x46), so the meter then answers.
    const QByteArray replies = meter.send(rest);
    QCOMPARE(replies.isEmpty(), taken);
    // After that "N", 34 bytes are left in `rest`, far short of a block. Without this pause the
    // "S" below would be swallowed as its next data byte instead of being answered.
    meter.wait(std::chrono::seconds(3)); // the "N" (0x4E) inside `rest` began a block too
    // A block given up must leave the old settings whole, with none of its first 50 bytes written
    // over them.
    QCOMPARE(meter.send("S"), taken ? block : factory);
}
