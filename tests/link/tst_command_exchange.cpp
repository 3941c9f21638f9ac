#include "command_exchange.h"
#include "memory_line.h"
#include "result_word.h"
#include "test_meter.h"

#include <QTest>

// Get_Comm_Data against the in-memory meter; time is counted in passes.
class TestCommandExchange : public QObject {
    Q_OBJECT

    using Line = MemoryLine;

private slots:
    void replyWithinLimits_data();
    void replyWithinLimits();
    void ctsNeverHeldWritesNothing();
    void ctsHeldLateWritesThenReplies();
    void silenceGivesWaitExceededAndDropsPartialReply();
    void ctsLostDuringReply_data();
    void ctsLostDuringReply();
    void busyLeavesTheHolderUntouched();
    void closedPortFailsAtOnce();
    void unpluggedMidReplyEndsTheExchange();
    void blockIsWrittenOnlyAfterExactOkay_data();
    void blockIsWrittenOnlyAfterExactOkay();
    void blockWriteKeepsTheLineBusy();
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
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\x80\x0d", 4) << 4 << 0 << 0
                                  << QByteArray("\x00\xff\x80\x0d", 4);
    QTest::newRow("slow bytes, each just inside the limit")
        << QByteArray("ABCD") << 4 << 24999 << 24999 << QByteArray("ABCD");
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
    QCOMPARE(line.meter.inBufferCount(), 0);
}

void TestCommandExchange::ctsNeverHeldWritesNothing() {
    Line line;
    line.meter.setCts(false);
    line.meter.arrive("left over"); // must survive: nothing was exchanged

    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), ResultWord::CtsTimeout);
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

// CTS arriving on the last allowed read still lets the command out; bytes
// already waiting count towards the reply, so it completes on the first pass.
void TestCommandExchange::ctsHeldLateWritesThenReplies() {
    Line line;
    line.meter.setCts(false);
    line.pacer.onPass = [&] {
        if (line.pacer.passes == 32000)
            line.meter.setCts(true);
    };
    line.meter.arrive("O");
    line.meter.replyTo("X", "K");

    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
    QCOMPARE(line.meter.ctsReads, 32000);
    QCOMPARE(line.pacer.passes, 32000 + 1);
    QCOMPARE(line.meter.written, QByteArray("X"));
}

void TestCommandExchange::silenceGivesWaitExceededAndDropsPartialReply() {
    Line line;
    line.meter.replyTo("S", "partial");

    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), ResultWord::WaitExceeded);
    // One pass waits for CTS; the partial reply lands on the first reply pass,
    // then 25000 passes pass without progress.
    QCOMPARE(line.pacer.passes, 1 + 1 + 25000);
    QCOMPARE(line.meter.inBufferCount(), 0);
    QVERIFY(!line.exchange.CommBusy());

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

    QTest::newRow("bytes keep coming") << 100 << 0 << ResultWord::CtsTimeout << 32000;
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
    line.pacer.onPass = [&] {
        if (!line.meter.written.isEmpty())
            line.meter.setCts(false);
    };

    QCOMPARE(line.exchange.Get_Comm_Data("S", 460), expected);
    QCOMPARE(line.pacer.passes, 1 + replyPasses);
    QCOMPARE(line.meter.inBufferCount(), 0);
    QVERIFY(!line.exchange.CommBusy());
}

void TestCommandExchange::busyLeavesTheHolderUntouched() {
    Line line;
    line.meter.replyTo("S", QByteArray(113, 's'), 50);
    QByteArray nestedResult;
    bool busyDuringNested = false;
    line.pacer.onPass = [&] {
        if (line.pacer.passes == 10) {
            nestedResult = line.exchange.Get_Comm_Data("P", 4);
            busyDuringNested = line.exchange.CommBusy();
        }
    };

    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), QByteArray(113, 's'));
    QCOMPARE(nestedResult, ResultWord::Busy);
    QVERIFY(busyDuringNested);
    QCOMPARE(line.meter.written, QByteArray("S"));
    QVERIFY(!line.exchange.CommBusy());
}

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

    QCOMPARE(line.exchange.transmitBlock("f", "BLOCK", [&] { ran = true; }), reply);
    QCOMPARE(line.meter.written, written);
    QCOMPARE(ran, beforeWriteRan);
    QVERIFY(!line.exchange.CommBusy());
}

void TestCommandExchange::blockWriteKeepsTheLineBusy() {
    Line line;
    line.meter.replyTo("N", "OKAY");
    QByteArray pollDuringDrain;
    line.pacer.onPass = [&] {
        if (line.meter.written.endsWith("BLOCK"))
            pollDuringDrain = line.exchange.Get_Comm_Data("P", 4);
    };
    QCOMPARE(line.exchange.transmitBlock("N", "BLOCK"), ResultWord::Okay);
    QCOMPARE(pollDuringDrain, ResultWord::Busy);
    QCOMPARE(line.meter.written, QByteArray("NBLOCK"));
}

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

QTEST_GUILESS_MAIN(TestCommandExchange)
#include "tst_command_exchange.moc"
