// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_exchange.h"
#include "memory_line.h"
#include "result_word.h"
#include "test_meter.h"

#include <QTest>
#include <QTimer>

// Get_Comm_Data against the in-memory meter; time is counted in passes.
class TestCommandExchange : public QObject {
    Q_OBJECT

    using Line = MemoryLine;

private slots:
    // Qt Test runs each slot ending in _data first, then the slot of the same name without the
    // suffix once per row of that table.
    void replyWithinLimits_data();
    void replyWithinLimits();
    void ctsNeverHeldWritesNothing();
    void ctsHeldLateWritesThenReplies();
    void staleBytesAreNotTheReply_data();
    void staleBytesAreNotTheReply();
    void overlongReplyFails_data();
    void overlongReplyFails();
    void silenceGivesWaitExceededAndDropsPartialReply();
    void ctsLostDuringReply_data();
    void ctsLostDuringReply();
    void busyLeavesTheHolderUntouched();
    void pendingClickMeetsTheTakenLine_data();
    void pendingClickMeetsTheTakenLine();
    void closedPortFailsAtOnce();
    void unpluggedMidReplyEndsTheExchange();
    void blockIsWrittenOnlyAfterExactOkay_data();
    void blockIsWrittenOnlyAfterExactOkay();
    void blockWriteKeepsTheLineBusy();
    void blockWaitIsBoundByItsLineTime_data();
    void blockWaitIsBoundByItsLineTime();
    void heldLineTurnsOtherExchangesAway();
};

// Replies that arrive before the no-progress limit are returned whole.
void TestCommandExchange::replyWithinLimits_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("afterPasses");
    QTest::addColumn<int>("passesPerByte");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("exact") << QByteArray("OK") << 2 << 0 << 0 << QByteArray("OK");
    QTest::newRow("longer than count") << QByteArray("OKAY!") << 2 << 0 << 0 << QByteArray("OKAY!");
    // The explicit length 4 matters: without it the literal would end at its leading zero byte and
    // the row would test an empty reply.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\x80\x0d", 4) << 4 << 0 << 0
                                  << QByteArray("\x00\xff\x80\x0d", 4);
    // The no-progress limit starts again with each byte. Four bytes 24999 passes apart take nearly
    // 100000 passes in all, yet no single gap reaches 25000, so the reply is still complete.
    QTest::newRow("slow bytes, each just inside the limit")
        << QByteArray("ABCD") << 4 << 24999 << 24999 << QByteArray("ABCD");
    // A count of zero or less is met with nothing received, so the command goes out and the
    // exchange ends with an empty result rather than a failure.
    QTest::newRow("count 0 returns what is there") << QByteArray() << 0 << 0 << 0 << QByteArray();
    QTest::newRow("negative count") << QByteArray() << -5 << 0 << 0 << QByteArray();
}

void TestCommandExchange::replyWithinLimits() {
    QFETCH(QByteArray, reply);
    QFETCH(int, count);
    QFETCH(int, afterPasses);
    QFETCH(int, passesPerByte);
    QFETCH(QByteArray, expected);
    Line line;
    line.meter.replyTo("S", reply, afterPasses, passesPerByte);

    QCOMPARE(line.exchange.Get_Comm_Data("S", qint16(count)), expected);
    QCOMPARE(line.meter.written, QByteArray("S"));
    QVERIFY(!line.exchange.CommBusy());
    // Surplus bytes belong to the result and are taken out of the buffer too: "OKAY!" asked for as
    // 2 bytes leaves nothing behind for the next command.
    QCOMPARE(line.meter.inBufferCount(), 0);
}

void TestCommandExchange::ctsNeverHeldWritesNothing() {
    Line line;
    line.meter.setCts(false);
    line.meter.arrive("left over"); // must survive: nothing was exchanged

    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), ResultWord::CtsTimeout);
    // Each pass is followed by one read of CTS until 32000 reads have failed; the next pass is
    // over the limit and ends the wait without another read, hence 32001 passes.
    QCOMPARE(line.meter.ctsReads, 32000);
    QCOMPARE(line.pacer.passes, 32001);
    QVERIFY(line.meter.written.isEmpty());
    QCOMPARE(line.meter.input(), QByteArray("left over"));
    QVERIFY(!line.exchange.CommBusy());

    // The next call starts a fresh exchange.
    line.meter.setCts(true);
    line.meter.replyTo("X", "OK");
    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
}

// CTS arriving on the last allowed read still lets the command out.
void TestCommandExchange::ctsHeldLateWritesThenReplies() {
    Line line;
    line.meter.setCts(false);
    // The hook runs within a pass, before CTS is read for that pass, so raising it on pass 32000
    // is seen by the 32000th and last read.
    line.pacer.onPass = [&] {
        if (line.pacer.passes == 32000)
            line.meter.setCts(true);
    };
    line.meter.replyTo("X", "OK");

    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
    QCOMPARE(line.meter.ctsReads, 32000);
    // 32000 passes spent waiting for CTS, then one in which the reply arrives.
    QCOMPARE(line.pacer.passes, 32000 + 1);
    QCOMPARE(line.meter.written, QByteArray("X"));
}

// Bytes that arrived before the command was written cannot be its reply: the
// tail of an earlier reply, or noise, would shift every field of a block.
void TestCommandExchange::staleBytesAreNotTheReply_data() {
    QTest::addColumn<QByteArray>("stale");

    QTest::newRow("stray bytes after the previous reply") << QByteArray("\r\n?");
    QTest::newRow("a flood of noise") << QByteArray(100000, '\x55');
    // As long as the block asked for below, so if it were not dropped it would meet the count by
    // itself and be returned in place of the real reply.
    QTest::newRow("a whole block's worth") << QByteArray(113, 'z');
}

void TestCommandExchange::staleBytesAreNotTheReply() {
    QFETCH(QByteArray, stale);
    Line line;
    // "OK" is collected as soon as it is in; the rest trails in afterwards.
    line.meter.replyTo("X", "OK" + stale, 0, 1);
    // Each of the 113 bytes has its own value, 0 to 112, so a block shifted by even one stale byte
    // cannot compare equal.
    QByteArray block(113, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i);
    line.meter.replyTo("S", block, 5);

    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
    // The stale bytes come in at one a pass, so this many passes by hand puts them in the buffer
    // before "S" is sent. The reply to "S" starts only 5 passes after the command, which keeps the
    // two apart.
    for (int i = 0; i < stale.size(); ++i)
        line.pacer.pass();
    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), block);
}

// A little more than asked is returned whole; a reply far longer than asked is
// not what the command asked for (noise, or a babbling line) and fails.
void TestCommandExchange::overlongReplyFails_data() {
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("returned");

    // The slack is inclusive: with a count of 4, a reply of 4 + ReplySlack bytes is returned whole
    // and one byte more fails.
    QTest::newRow("slack") << CommandExchange::ReplySlack << true;
    QTest::newRow("one beyond the slack") << CommandExchange::ReplySlack + 1 << false;
    QTest::newRow("a flood") << 1000000 << false;
}

void TestCommandExchange::overlongReplyFails() {
    QFETCH(int, extra);
    QFETCH(bool, returned);
    Line line;
    const QByteArray reply = "0123" + QByteArray(extra, '9');
    line.meter.replyTo("C", reply);

    // A reply that runs on fails with the same word as a silent meter, so a caller cannot tell the
    // two apart by the result alone.
    QCOMPARE(line.exchange.Get_Comm_Data("C", 4), returned ? reply : ResultWord::WaitExceeded);
    QCOMPARE(line.meter.inBufferCount(), 0);
    QVERIFY(!line.exchange.CommBusy());
}

// Seven of 113 bytes arrive and then nothing. The caller gets the failure word only, never the
// fragment, and the fragment must not stay in the buffer.
void TestCommandExchange::silenceGivesWaitExceededAndDropsPartialReply() {
    Line line;
    line.meter.replyTo("S", "partial");

    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), ResultWord::WaitExceeded);
    // One pass waits for CTS; the partial reply lands on the first reply pass,
    // then 25000 passes pass without progress.
    QCOMPARE(line.pacer.passes, 1 + 1 + 25000);
    QCOMPARE(line.meter.inBufferCount(), 0);
    QVERIFY(!line.exchange.CommBusy());

    // The cut-short exchange left the line dirty, so this call first waits for it to go quiet and
    // then exchanges as usual.
    line.meter.replyTo("X", "OK");
    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
}

// CTS dropping after the command: 32000 passes without it fail the exchange
// even while bytes keep coming; when both limits run out together, CTS wins.
void TestCommandExchange::ctsLostDuringReply_data() {
    QTest::addColumn<int>("passesPerByte");
    QTest::addColumn<int>("lastByteAt");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("replyPasses");

    // 400 bytes at 100 passes each would last 40000 passes, so the no-progress limit never runs
    // out and the 32000 passes without CTS end the exchange.
    QTest::newRow("bytes keep coming") << 100 << 0 << ResultWord::CtsTimeout << 32000;
    // The only byte comes at pass 7000, so silence would run out at 7000 + 25000 = 32000, the very
    // pass on which the CTS limit does.
    QTest::newRow("both limits on one pass") << 0 << 7000 << ResultWord::CtsTimeout << 32000;
    QTest::newRow("silence first") << 0 << 0 << ResultWord::WaitExceeded << 25000;
}

void TestCommandExchange::ctsLostDuringReply() {
    QFETCH(int, passesPerByte);
    QFETCH(int, lastByteAt);
    QFETCH(QByteArray, expected);
    QFETCH(int, replyPasses);
    Line line;
    if (passesPerByte > 0)
        line.meter.replyTo("S", QByteArray(400, 'x'), 1, passesPerByte);
    if (lastByteAt > 0)
        line.meter.replyTo("S", "x", lastByteAt);
    // CTS has to be held until the command is out, or the exchange would fail in its first wait.
    // It drops on the first pass after the write.
    line.pacer.onPass = [&] {
        if (!line.meter.written.isEmpty())
            line.meter.setCts(false);
    };

    // At most 400 bytes are ever sent, so a count of 460 cannot be met and only a limit can end
    // the exchange.
    QCOMPARE(line.exchange.Get_Comm_Data("S", 460), expected);
    QCOMPARE(line.pacer.passes, 1 + replyPasses);
    QCOMPARE(line.meter.inBufferCount(), 0);
    QVERIFY(!line.exchange.CommBusy());
}

// A call made from inside another exchange's wait is turned away at once: it writes nothing, takes
// none of the holder's bytes and leaves the line marked as taken.
void TestCommandExchange::busyLeavesTheHolderUntouched() {
    Line line;
    line.meter.replyTo("S", QByteArray(113, 's'), 50);
    QByteArray nestedResult;
    bool busyDuringNested = false;
    line.pacer.onPass = [&] {
        // The reply is not due until 50 passes after the command, so pass 10 falls while the outer
        // exchange is waiting for it.
        if (line.pacer.passes == 10) {
            nestedResult = line.exchange.Get_Comm_Data("P", 4);
            // Read after the nested call has returned: a refused call that cleared the busy state
            // on its way out would let a third one in.
            busyDuringNested = line.exchange.CommBusy();
        }
    };

    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), QByteArray(113, 's'));
    QCOMPARE(nestedResult, ResultWord::Busy);
    QVERIFY(busyDuringNested);
    QCOMPARE(line.meter.written, QByteArray("S"));
    QVERIFY(!line.exchange.CommBusy());
}

// A second click queued behind the first must meet the line already taken:
// the operations let pending events run only once they hold it.
void TestCommandExchange::pendingClickMeetsTheTakenLine_data() {
    QTest::addColumn<bool>("transmit");
    QTest::addColumn<QByteArray>("firstResult");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("retrieval") << false << QByteArray(460, 'f') << QByteArray("F");
    QTest::newRow("block transmission") << true << ResultWord::Okay << QByteArray("fBLOCK");
}

void TestCommandExchange::pendingClickMeetsTheTakenLine() {
    QFETCH(bool, transmit);
    QFETCH(QByteArray, firstResult);
    QFETCH(QByteArray, written);
    Line line;
    line.meter.replyTo("F", QByteArray(460, 'f'));
    line.meter.replyTo("f", ResultWord::Okay);
    auto operation = [&] {
        return transmit ? line.exchange.transmitBlock("f", "BLOCK")
                        : line.exchange.exchangeWhenFree("F", 460);
    };
    QByteArray second;
    // The timer can fire only when events are processed, which happens inside the operation() call
    // below. If events ran before that call held the line, the queued one would complete its own
    // exchange and `second` would not be Busy.
    QTimer::singleShot(0, [&] { second = operation(); });
    line.pacer.onPass = [] { QCoreApplication::processEvents(); };

    QCOMPARE(operation(), firstResult);
    QCOMPARE(second, ResultWord::Busy);
    QCOMPARE(line.meter.written, written);
    QVERIFY(!line.exchange.CommBusy());
}

// A closed port gives the same word as a CTS that is never held, but without spending a single
// pass.
void TestCommandExchange::closedPortFailsAtOnce() {
    Line line;
    line.meter.close();
    QCOMPARE(line.exchange.Get_Comm_Data("P", 4), ResultWord::CtsTimeout);
    QCOMPARE(line.pacer.passes, 0);
    QVERIFY(line.meter.written.isEmpty());
    QVERIFY(!line.exchange.CommBusy());
}

void TestCommandExchange::unpluggedMidReplyEndsTheExchange() {
    Line line;
    // At 10 passes a byte the whole reply would take about 4600 passes, so pass 100 falls early in
    // it. The exchange must end on that very pass, not after one of its limits.
    line.meter.replyTo("F", QByteArray(460, 'f'), 0, 10);
    line.pacer.onPass = [&] {
        if (line.pacer.passes == 100)
            line.meter.unplug();
    };
    QCOMPARE(line.exchange.Get_Comm_Data("F", 460), ResultWord::CtsTimeout);
    QCOMPARE(line.pacer.passes, 100);
    QVERIFY(!line.exchange.CommBusy());
}

void TestCommandExchange::blockIsWrittenOnlyAfterExactOkay_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("beforeWriteRan");

    QTest::newRow("OKAY") << QByteArray("OKAY") << QByteArray("fBLOCK") << true;
    // Because surplus bytes are returned with the reply, "OKAY!" differs from the expected word
    // and the block is held back.
    QTest::newRow("OKAY and more") << QByteArray("OKAY!") << QByteArray("f") << false;
    QTest::newRow("okay") << QByteArray("okay") << QByteArray("f") << false;
    QTest::newRow("NOPE") << QByteArray("NOPE") << QByteArray("f") << false;
}

void TestCommandExchange::blockIsWrittenOnlyAfterExactOkay() {
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, written);
    QFETCH(bool, beforeWriteRan);
    Line line;
    line.meter.replyTo("f", reply);
    bool ran = false;

    // The callback runs between the accepted reply and the block, and not at all when the block is
    // held back. The meter's reply is returned unchanged in either case.
    QCOMPARE(line.exchange.transmitBlock("f", "BLOCK", [&] { ran = true; }), reply);
    QCOMPARE(line.meter.written, written);
    QCOMPARE(ran, beforeWriteRan);
    QVERIFY(!line.exchange.CommBusy());
}

void TestCommandExchange::blockWriteKeepsTheLineBusy() {
    Line line;
    line.meter.replyTo("N", "OKAY");
    QByteArray pollDuringDrain;
    // The condition holds from the moment the block is written, so the poll lands in the wait for
    // it to leave the PC. Without a pass after the write, pollDuringDrain would stay empty and the
    // test would fail.
    line.pacer.onPass = [&] {
        if (line.meter.written.endsWith("BLOCK"))
            pollDuringDrain = line.exchange.Get_Comm_Data("P", 4);
    };
    QCOMPARE(line.exchange.transmitBlock("N", "BLOCK"), ResultWord::Okay);
    QCOMPARE(pollDuringDrain, ResultWord::Busy);
    QCOMPARE(line.meter.written, QByteArray("NBLOCK"));
}

// The wait for a block to leave the PC lasts its line time at the chosen speed
// (10 bit times a byte, 100 us a pass) plus the no-progress margin; a line
// that never takes the block fails instead of hanging.
void TestCommandExchange::blockWaitIsBoundByItsLineTime_data() {
    QTest::addColumn<QString>("lineSettings");
    QTest::addColumn<int>("blockBytes");
    QTest::addColumn<int>("leavesAfter"); // passes; -1: never
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("drainPasses");

    // 113 bytes are 1130 bit times, which at 1200 baud make 9416.67 passes, rounded down. For 460
    // bytes at 150 baud it is 4600 / 150 = 30.667 s, or 306666 passes.
    const int at1200 = 9416 + 25000;        // 113 bytes: 941.67 ms
    const int unknownRate = 306666 + 25000; // 460 bytes taken at 150 baud
    // The limit is inclusive: a block that leaves on pass 34416 counts as sent, while one still
    // there after that pass is a SendTimeout.
    QTest::newRow("leaves on the last pass")
        << "1200,n,8,1" << 113 << at1200 << false << ResultWord::Okay << at1200;
    QTest::newRow("never leaves") << "1200,n,8,1" << 113 << -1 << false << ResultWord::SendTimeout
                                  << at1200;
    QTest::newRow("no valid speed: the slowest")
        << "" << 460 << -1 << false << ResultWord::SendTimeout << unknownRate;
    // The line time here is about 1177 passes plus the margin of 25000, so ending after 50 shows
    // that the loss of the port is noticed at once.
    QTest::newRow("unplugged while sending")
        << "9600,n,8,1" << 113 << -1 << true << ResultWord::CtsTimeout << 50;
}

void TestCommandExchange::blockWaitIsBoundByItsLineTime() {
    QFETCH(QString, lineSettings);
    QFETCH(int, blockBytes);
    QFETCH(int, leavesAfter);
    QFETCH(bool, unplug);
    QFETCH(QByteArray, expected);
    QFETCH(int, drainPasses);
    Line line;
    line.meter.setSettings(lineSettings);
    line.meter.replyTo("N", ResultWord::Okay);
    int passesAtBlock = -1;
    line.pacer.onPass = [&] {
        // passesAtBlock stays at -1 until the block is about to be written, which keeps the port
        // from being unplugged during the command and its reply.
        if (unplug && passesAtBlock >= 0 && line.pacer.passes - passesAtBlock == 50)
            line.meter.unplug();
    };

    // Called just before the block goes out, so the passes spent on CTS and on the reply to "N"
    // are left out of the drain count below.
    const QByteArray result = line.exchange.transmitBlock("N", QByteArray(blockBytes, 'b'), [&] {
        passesAtBlock = line.pacer.passes;
        line.meter.setOutputPasses(leavesAfter);
    });
    QCOMPARE(result, expected);
    QCOMPARE(line.pacer.passes - passesAtBlock, drainPasses);
    QVERIFY(!line.exchange.CommBusy());
}

// whileHoldingLine runs its callback with the line taken and reports whether it ran. A hold within
// a hold returns false and skips its callback, and the line is free again once the outer callback
// returns.
void TestCommandExchange::heldLineTurnsOtherExchangesAway() {
    Line line;
    QByteArray duringHold;
    bool nestedHoldRan = false;
    QVERIFY(line.exchange.whileHoldingLine([&] {
        duringHold = line.exchange.Get_Comm_Data("P", 4);
        QVERIFY(!line.exchange.whileHoldingLine([&] { nestedHoldRan = true; }));
    }));
    QCOMPARE(duringHold, ResultWord::Busy);
    QVERIFY(!nestedHoldRan);
    QVERIFY(!line.exchange.CommBusy());
    QVERIFY(line.meter.written.isEmpty());
}

// The guiless main still creates a QCoreApplication, which the queued timer and processEvents
// need. The moc file is included because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestCommandExchange)
#include "tst_command_exchange.moc"
