// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_exchange.h"
#include "memory_line.h"
#include "result_word.h"
#include "test_meter.h"

#include <QTest>

namespace {
// 300 ms and one character at 9600 baud, in passes of 100 us.
constexpr int QuietPasses = 3010;
constexpr int LimitPasses = 100000;

// The ways an exchange ends before the meter may have finished talking.
enum class CutShort { Silence, RanOn, CtsLost, BlockNeverLeft };

// A line at 9600 baud whose first exchange ended as `how`.
struct DirtyLine : MemoryLine {
    QList<LineQuiet::Drain> notices;
    int writtenAt = -1; // first pass after the command went out

    explicit DirtyLine(CutShort how, ExchangePassLimits limits = {}) : MemoryLine(limits) {
        meter.setSettings("9600,n,8,1");
        exchange.line().setNotice([this](LineQuiet::Drain drain) { notices << drain; });
        switch (how) {
        case CutShort::Silence:
            meter.replyOnceTo("S", "first part of the block");
            QCOMPARE(exchange.Get_Comm_Data("S", 113), ResultWord::WaitExceeded);
            break;
        case CutShort::RanOn:
            meter.replyOnceTo("S", QByteArray(113 + CommandExchange::ReplySlack + 1, 's'));
            QCOMPARE(exchange.Get_Comm_Data("S", 113), ResultWord::WaitExceeded);
            break;
        case CutShort::CtsLost:
            // Bytes keep coming, all in before CTS has been away for too long.
            meter.replyTo("F", QByteArray(300, 'x'), 1, 100);
            pacer.onPass = [this] { meter.setCts(meter.written.isEmpty()); };
            QCOMPARE(exchange.Get_Comm_Data("F", 460), ResultWord::CtsTimeout);
            pacer.onPass = nullptr;
            meter.setCts(true);
            break;
        case CutShort::BlockNeverLeft:
            meter.replyOnceTo("N", "OKAY");
            meter.setOutputPasses(-1);
            QCOMPARE(exchange.transmitBlock("N", QByteArray(113, 'b')), ResultWord::SendTimeout);
            meter.setOutputPasses(1);
            break;
        }
        meter.written.clear();
        pacer.onPass = [this] {
            if (writtenAt < 0 && !meter.written.isEmpty())
                writtenAt = pacer.passes;
        };
    }
};
} // namespace
Q_DECLARE_METATYPE(CutShort)

// The wait for a quiet line before a command, against the in-memory meter.
class TestLineQuiet : public QObject {
    Q_OBJECT

private slots:
    void nextCommandWaitsOutWhatIsStillComing_data();
    void nextCommandWaitsOutWhatIsStillComing();
    void completeExchangesLeaveTheLineClean_data();
    void completeExchangesLeaveTheLineClean();
    void lineThatNeverGoesQuietFailsTheCommand_data();
    void lineThatNeverGoesQuietFailsTheCommand();
    void portClosedWhileDrainingFailsAsAClosedPort();
    void replyThatRanOnIsCutForTheCommandLine_data();
    void replyThatRanOnIsCutForTheCommandLine();
    void waitingOutCountsWhatCameAfterAReply_data();
    void waitingOutCountsWhatCameAfterAReply();
};

void TestLineQuiet::nextCommandWaitsOutWhatIsStillComing_data() {
    QTest::addColumn<CutShort>("how");
    QTest::newRow("reply stopped short") << CutShort::Silence;
    QTest::newRow("reply ran on past its count") << CutShort::RanOn;
    QTest::newRow("CTS lost while the reply came") << CutShort::CtsLost;
    QTest::newRow("block never left the PC") << CutShort::BlockNeverLeft;
}

// The rest of the earlier reply trickles in with gaps, the longest just
// short of the quiet time; had the command gone out in a gap, those bytes
// would have been taken for the head of its reply.
void TestLineQuiet::nextCommandWaitsOutWhatIsStillComing() {
    QFETCH(CutShort, how);
    DirtyLine line(how);
    QVERIFY(line.exchange.line().isDirty());
    const QByteArray block(113, 'B');
    line.meter.replyTo("S", block);
    const int start = line.pacer.passes;
    line.meter.arrive("rest of", 0, 20);
    line.meter.arrive("the old reply", 120 + QuietPasses - 1);
    const int lastStaleByte = start + 120 + QuietPasses - 1;

    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), block);
    QCOMPARE(line.meter.written, QByteArray("S"));
    // Quiet from the last stale byte on, then one pass for CTS.
    QCOMPARE(line.writtenAt, lastStaleByte + QuietPasses + 1 + 1);
    QVERIFY(!line.exchange.line().isDirty());
    QCOMPARE(line.notices,
             (QList<LineQuiet::Drain>{LineQuiet::Drain::Started, LineQuiet::Drain::Ended}));
}

// Only a cut-short exchange costs a wait: the pass counts of the next one
// are exactly its own.
void TestLineQuiet::completeExchangesLeaveTheLineClean_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("cts");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("whole reply") << QByteArray(113, 'S') << true << QByteArray(113, 'S');
    QTest::newRow("reply within its slack")
        << QByteArray(113 + CommandExchange::ReplySlack, 'S') << true
        << QByteArray(113 + CommandExchange::ReplySlack, 'S');
    QTest::newRow("CTS never held: nothing was asked")
        << QByteArray() << false << ResultWord::CtsTimeout;
}

void TestLineQuiet::completeExchangesLeaveTheLineClean() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, cts);
    QFETCH(QByteArray, result);
    MemoryLine line;
    line.meter.replyTo("S", reply);
    line.meter.setCts(cts);
    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), result);
    QVERIFY(!line.exchange.line().isDirty());

    line.meter.setCts(true);
    line.meter.replyTo("X", "OK");
    const int start = line.pacer.passes;
    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
    QCOMPARE(line.pacer.passes - start, 2); // one for CTS, one for the reply
}

void TestLineQuiet::lineThatNeverGoesQuietFailsTheCommand_data() {
    QTest::addColumn<int>("limitPasses");
    QTest::newRow("the program's limit") << LimitPasses;
    QTest::newRow("an end-to-end test's shorter one") << 10000; // still longer than the quiet time
}

// A meter that goes on sending (a long log after Stop) holds the command back
// for the drain's limit only; the command fails as the exchange's callers know
// it, with the reason to add, and the line stays dirty until it does go quiet.
void TestLineQuiet::lineThatNeverGoesQuietFailsTheCommand() {
    QFETCH(int, limitPasses);
    ExchangePassLimits limits;
    if (limitPasses != LimitPasses)
        limits.drain = limitPasses;
    DirtyLine line(CutShort::Silence, limits);
    line.meter.replyTo("S", QByteArray(113, 'B'));
    const int start = line.pacer.passes;
    const int streamPasses = limitPasses + 5000;
    line.meter.arrive(QByteArray(streamPasses / 100, 'L'), 0, 100);

    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), ResultWord::WaitExceeded);
    QCOMPARE(line.pacer.passes - start, limitPasses);
    QVERIFY(line.meter.written.isEmpty());
    QVERIFY(line.exchange.line().isDirty());
    QVERIFY(!line.exchange.CommBusy());
    QCOMPARE(line.notices,
             (QList<LineQuiet::Drain>{LineQuiet::Drain::Started, LineQuiet::Drain::GaveUp}));
    const QString words = QStringLiteral("Problem... Wait exceeded during settings transfer.");
    QCOMPARE(line.exchange.failureWithReason(words),
             words + QLatin1Char(' ') + LineQuiet::notQuietReason());

    // Once the stream has ended, the same command goes through, and an
    // ordinary failure gets no reason added.
    line.notices.clear();
    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), QByteArray(113, 'B'));
    QCOMPARE(line.meter.written, QByteArray("S"));
    QCOMPARE(line.notices,
             (QList<LineQuiet::Drain>{LineQuiet::Drain::Started, LineQuiet::Drain::Ended}));
    QCOMPARE(line.exchange.failureWithReason(words), words);
}

void TestLineQuiet::portClosedWhileDrainingFailsAsAClosedPort() {
    DirtyLine line(CutShort::Silence);
    line.meter.arrive(QByteArray(100, 'L'), 0, 10);
    const int start = line.pacer.passes;
    line.pacer.onPass = [&] {
        if (line.pacer.passes - start == 50)
            line.meter.unplug();
    };
    QCOMPARE(line.exchange.Get_Comm_Data("S", 113), ResultWord::CtsTimeout);
    QVERIFY(line.meter.written.isEmpty());
    QVERIFY(!line.exchange.CommBusy());
    // The meter may still be talking when the port opens again.
    QVERIFY(line.exchange.line().isDirty());
    QCOMPARE(line.exchange.failureWithReason("words"), QStringLiteral("words"));
}

// A reply with bytes after it, all in before the exchange looks: the windows
// get every byte, as the exchange always gave them; the command line's
// exchange gives the reply's count and leaves the line dirty, so that the rest
// is waited out before the next command rather than failing this one.
void TestLineQuiet::replyThatRanOnIsCutForTheCommandLine_data() {
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("windows") << false << QByteArray("OK\r\n?");
    QTest::newRow("command line") << true << QByteArray("OK");
}
void TestLineQuiet::replyThatRanOnIsCutForTheCommandLine() {
    QFETCH(bool, cut);
    QFETCH(QByteArray, reply);
    MemoryLine line;
    line.exchange.setRepliesCutToCount(cut);
    line.meter.replyOnceTo("X", "OK\r\n?");
    QCOMPARE(line.exchange.Get_Comm_Data("X", 2), reply);
    QCOMPARE(line.exchange.line().isDirty(), cut);
}

// Between the commands of a chain the line is waited out whether or not an
// exchange was cut short: a reply that ran on by a few bytes (written here by
// hand, after a complete exchange) is counted and dropped, a quiet line costs
// the quiet time alone, and a line that never goes quiet is left dirty.
void TestLineQuiet::waitingOutCountsWhatCameAfterAReply_data() {
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("passesPerByte");
    QTest::addColumn<int>("came"); // -1: not quiet within the limit
    QTest::newRow("quiet") << QByteArray() << 0 << 0;
    QTest::newRow("three bytes more") << QByteArray("\r\n/") << 20 << 3;
    QTest::newRow("a line end, slowly") << QByteArray("\r\n") << 600 << 2;
    QTest::newRow("never quiet") << QByteArray(LimitPasses / 50 + 200, 'n') << 50 << -1;
}
void TestLineQuiet::waitingOutCountsWhatCameAfterAReply() {
    QFETCH(QByteArray, after);
    QFETCH(int, passesPerByte);
    QFETCH(int, came);
    MemoryLine line;
    line.meter.setSettings("9600,n,8,1");
    line.meter.replyOnceTo("T", "0924271050");
    QCOMPARE(line.exchange.Get_Comm_Data("T", 10), QByteArray("0924271050"));
    QVERIFY(!line.exchange.line().isDirty());
    line.meter.arrive(after, 0, passesPerByte);
    const int start = line.pacer.passes;

    const std::optional<qsizetype> waited = line.exchange.line().waitOut();

    QCOMPARE(waited.value_or(-1), qsizetype(came));
    QCOMPARE(line.exchange.line().isDirty(), came < 0);
    if (came == 0)
        QCOMPARE(line.pacer.passes - start, QuietPasses);
    line.meter.replyOnceTo("C", "4095");
    if (came >= 0)
        QCOMPARE(line.exchange.Get_Comm_Data("C", 4), QByteArray("4095"));
}

QTEST_GUILESS_MAIN(TestLineQuiet)
#include "tst_line_quiet.moc"
