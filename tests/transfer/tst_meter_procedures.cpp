// SPDX-License-Identifier: GPL-3.0-or-later
// The meter's procedures as both faces use them: the command each one sends,
// and the result it hands back (done, words, the deciding answer, the data).
#include "instrument_clock.h"
#include "link_handshake.h"
#include "memory_line.h"
#include "meter_clock.h"
#include "meter_commands.h"
#include "meter_memory.h"
#include "result_word.h"
#include "rf_table_codec.h"
#include "setup_codec.h"

#include <QTest>

// Declares the pointer to Qt's meta-type system, through which addColumn and QFETCH in
// successByCommand hand a row's command over. The column holds an address, so it must point at an
// entry of the MeterCommands table and not at a local copy.
Q_DECLARE_METATYPE(const MeterCommand *)

namespace {
// A count column's "no count".
constexpr int NoCount = -1;
// Fixed, so that clockBlock(Example) gives the same bytes when the procedure builds it and when a
// test compares it. Read as ten digits in U.S.A. order it is 09 24 27 14 05, the read-back
// scripted below; the nine seconds have no place there.
const QDateTime Example(QDate(2027, 9, 24), QTime(14, 5, 9));
// The leading blank is part of the words compared.
const QString AdjustProblem = QStringLiteral(" There was a problem while adjusting time.");

// The meter answers `command` with `reply`; an empty reply leaves it silent.
void scriptReply(TestMeter &meter, const QByteArray &command, const QByteArray &reply) {
    // Nothing is scripted for an empty reply, because an empty answer would still be an answer.
    // The silent rows depend on the difference.
    if (!reply.isEmpty())
        meter.replyTo(command, reply);
}

// What the exchange hands a procedure for that reply.
QByteArray exchangeAnswer(const QByteArray &reply) {
    // Must be given the same reply as scriptReply, as the two describe one event from either end
    // of the line: silence there is "Wait exceeded" here.
    return reply.isEmpty() ? ResultWord::WaitExceeded : reply;
}
} // namespace

// Checks the tables and readings on their own first, then runs each procedure over a simulated
// line. Those later cases build their own MemoryLine, script the meter's replies by command letter
// and call one procedure, so no case depends on another having run. They look at the bytes written
// as well as at the result, so a command sent too often, too early or not at all fails even when
// the result looks right.
class TestMeterProcedures : public QObject {
    Q_OBJECT

private slots:
    // What reads as the meter's clock: ten digits, a month and a day in either
    // order, an hour and a minute; not the rest of another reply.
    void clockReadings_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("clock");
        // 09 24 27 10 50: month, day, year, hour, minute.
        QTest::newRow("U.S.A. order") << QByteArray("0924271050") << true;
        // The same moment with the first two pairs swapped, 24 09. Both orders must pass, as the
        // digits alone do not tell which one the meter uses.
        QTest::newRow("European order") << QByteArray("2409271050") << true;
        // Zero is valid for year, hour and minute, though not for month or day.
        QTest::newRow("midnight, new year") << QByteArray("0101000000") << true;
        QTest::newRow("last minute") << QByteArray("1231992359") << true;
        QTest::newRow("a reply's line end ahead") << QByteArray("\r\n/?1/21 ") << false;
        // Neither 24 can be a month, so the reply fails in both orders.
        QTest::newRow("no month") << QByteArray("2424271050") << false;
        // Swapping does not help here either: 00 is no month.
        QTest::newRow("day 0") << QByteArray("0900271050") << false;
        QTest::newRow("hour 24") << QByteArray("0924272400") << false;
        QTest::newRow("minute 60") << QByteArray("0924271060") << false;
        QTest::newRow("short") << QByteArray("092427105") << false;
        QTest::newRow("result word") << QByteArray("OKAY") << false;
    }
    void clockReadings() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, clock);
        QCOMPARE(isClockReading(reply), clock);
    }

    // What counts as the meter's success, by the kind of command.
    void successByCommand_data() {
        QTest::addColumn<const MeterCommand *>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("success");
        const MeterCommand *handshake = &MeterCommands::Handshake;
        const MeterCommand *clock = &MeterCommands::ReadClock;
        const MeterCommand *memory = &MeterCommands::ReadFreeMemory;
        const MeterCommand *reading = &MeterCommands::ReadReading;
        const MeterCommand *writeSettings = &MeterCommands::WriteSettings;
        QTest::newRow("OK") << handshake << QByteArray("OK") << true;
        QTest::newRow("ok") << handshake << QByteArray("ok") << false;
        QTest::newRow("OK and more") << handshake << QByteArray("OK!") << false;
        QTest::newRow("handshake busy") << handshake << ResultWord::Busy << false;
        QTest::newRow("clock reply") << clock << QByteArray("0924271405") << true;
        // Success for this command does not mean the answer is a time. Whether it reads as one is
        // the question isClockReading answers.
        QTest::newRow("clock NOPE, shown as sent") << clock << QByteArray("NOPE") << true;
        // This and the next row hold words for a failed exchange instead of a reply, and so they
        // fail even for a command that lets "NOPE" pass.
        QTest::newRow("clock CTS Timeout") << clock << ResultWord::CtsTimeout << false;
        QTest::newRow("clock Wait exceeded") << clock << ResultWord::WaitExceeded << false;
        QTest::newRow("memory count") << memory << QByteArray("2048") << true;
        // Refused by the command itself, although resetMemory takes the same answer as a count of
        // 0 right after clearing.
        QTest::newRow("memory NOPE") << memory << QByteArray("NOPE") << false;
        QTest::newRow("reading") << reading << QByteArray("12.5") << true;
        QTest::newRow("reading LAMP") << reading << QByteArray("LAMP") << false;
        QTest::newRow("block OKAY") << writeSettings << QByteArray("OKAY") << true;
        QTest::newRow("block okay") << writeSettings << QByteArray("okay") << false;
        QTest::newRow("block Send Timeout") << writeSettings << ResultWord::SendTimeout << false;
    }

    void successByCommand() {
        QFETCH(const MeterCommand *, command);
        QFETCH(QByteArray, answer);
        QFETCH(bool, success);
        QCOMPARE(command->succeeded(answer), success);
    }

    // The table's lengths are those of the blocks the program makes and reads.
    void tableAgreesWithTheBlocks() {
        QCOMPARE(MeterCommands::ReadSettings.replyLength, SettingsBlockBytes);
        QCOMPARE(MeterCommands::WriteSettings.blockBytes, SettingsBlockBytes);
        QCOMPARE(MeterCommands::ReadRFTable.replyLength, RFTableBytes);
        QCOMPARE(MeterCommands::WriteRFTable.blockBytes, RFTableBytes);
        // Measured on a real block, so a change in clockBlock's layout shows up here.
        QCOMPARE(MeterCommands::SetClock.blockBytes, clockBlock(Example).size());
        // Compares addresses: the follow-up must be the table's own entry, not one with equal
        // contents.
        QCOMPARE(MeterCommands::SetClock.followedBy, &MeterCommands::ReadClock);
        QCOMPARE(MeterCommands::ClearMemory.followedBy, &MeterCommands::ReadFreeMemory);
    }

    // A wrong answer and silence give the same words; result.answer is what tells them apart.
    void handshake_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("words");
        const QString failed =
            QStringLiteral("Cannot establish connection with 740QX, check connections.");
        QTest::newRow("OK") << QByteArray("OK") << true << QStringLiteral("Link established.");
        QTest::newRow("ok") << QByteArray("ok") << false << failed;
        QTest::newRow("silent") << QByteArray() << false << failed;
    }

    void handshake() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, linked);
        QFETCH(QString, words);
        MemoryLine line;
        scriptReply(line.meter, "X", reply);

        const ProcedureResult result = shakeHands(line.exchange);

        QCOMPARE(line.meter.written, QByteArray("X"));
        QCOMPARE(result.done, linked);
        QCOMPARE(result.words, words);
        QCOMPARE(result.answer, exchangeAnswer(reply));
        QVERIFY(result.reason.isEmpty());
        // With no reason to add, the words come back unchanged, without a trailing blank.
        QCOMPARE(result.wordsWithReason(), words);
    }

    // A meter still talking from before keeps the command from being written:
    // the failure says why, apart from the words a window shows.
    void commandHeldBackGivesItsReason() {
        // The limits go in through MemoryLine's constructor, so they are set before the line is
        // built.
        ExchangePassLimits limits;
        limits.drain = 200;
        MemoryLine line(limits);
        // A good reply is waiting, so the handshake cannot fail for want of one: it fails because
        // "X" never goes out.
        line.meter.replyTo("X", "OK");
        line.exchange.line().markDirty();
        line.meter.arrive(QByteArray(1000, 'x'), 0, 1);

        const ProcedureResult result = shakeHands(line.exchange);

        // Upper case matters: the lower-case x bytes are the meter's chatter.
        QVERIFY(!line.meter.written.contains('X'));
        QVERIFY(!result.done);
        // The same answer as from a silent meter, so the reason is the part that separates the two
        // cases.
        QCOMPARE(result.answer, ResultWord::WaitExceeded);
        QCOMPARE(result.reason, LineQuiet::notQuietReason());
        QCOMPARE(result.wordsWithReason(), result.words + u' ' + LineQuiet::notQuietReason());
    }

    void clockSetReadsTheClockBack() {
        MemoryLine line;
        line.meter.replyTo("t", "OKAY");
        line.meter.replyTo("T", "0924271405");

        // The time is passed as a function, which lets the test put a fixed moment in place of the
        // PC's clock.
        const ClockSetting setting =
            setMeterClock(line.exchange, line.pacer, [] { return Example; });

        QVERIFY(setting.done);
        QCOMPARE(setting.sent, clockBlock(Example));
        // The order on the wire: the command, its block, then the read-back.
        QCOMPARE(line.meter.written, "t" + clockBlock(Example) + "T");
        QCOMPARE(setting.readBack, QByteArray("0924271405"));
        QCOMPARE(setting.readBackAnswer, QByteArray("0924271405"));
    }

    // A dialog closed meanwhile: the meter has its time, nobody asks it back.
    void clockSetWithoutReadBack() {
        MemoryLine line;
        line.meter.replyTo("t", "OKAY");
        line.meter.replyTo("T", "0924271405");

        // The last argument is asked whether the read-back is still wanted. "T" has a scripted
        // reply all the same, so its absence from the written bytes shows that it was skipped, not
        // that it failed.
        const ClockSetting setting = setMeterClock(
            line.exchange, line.pacer, [] { return Example; }, [] { return false; });

        QVERIFY(setting.done);
        QCOMPARE(line.meter.written, "t" + clockBlock(Example));
        QVERIFY(setting.readBack.isEmpty());
        // Empty means never asked; a read-back that was asked for and got silence leaves "Wait
        // exceeded" here, as in the next case.
        QVERIFY(setting.readBackAnswer.isEmpty());
    }

    // The clock is set even when reading it back fails; the result tells both.
    void clockSetWhoseReadBackFails() {
        // No reply is scripted for "T", so the read-back meets silence.
        MemoryLine line;
        line.meter.replyTo("t", "OKAY");

        const ClockSetting setting =
            setMeterClock(line.exchange, line.pacer, [] { return Example; });

        QVERIFY(setting.done);
        QCOMPARE(setting.sent, clockBlock(Example));
        QVERIFY(setting.readBack.isEmpty());
        QCOMPARE(setting.readBackAnswer, ResultWord::WaitExceeded);
    }

    void clockSetRefused() {
        MemoryLine line;
        line.meter.replyTo("t", "NOPE");

        const ClockSetting setting =
            setMeterClock(line.exchange, line.pacer, [] { return Example; });

        QVERIFY(!setting.done);
        // The block waits for the meter's consent to "t": after "NOPE" not one byte of it is
        // written.
        QCOMPARE(line.meter.written, QByteArray("t"));
        QCOMPARE(setting.answer, QByteArray("NOPE"));
        QCOMPARE(setting.words, AdjustProblem);
        // Stays empty because no time reached the meter, so a caller cannot report one as set.
        QVERIFY(setting.sent.isEmpty());
    }

    void freeMemory_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("count");
        QTest::newRow("count") << QByteArray("2048") << 2048;
        // The reply is four characters wide, and the blank in front is no part of the number.
        QTest::newRow("blank-padded") << QByteArray(" 409") << 409;
        QTest::newRow("NOPE") << QByteArray("NOPE") << NoCount;
        // One past the largest count accepted, the 4095 of memoryReset_data.
        QTest::newRow("beyond the memory") << QByteArray("4096") << NoCount;
        QTest::newRow("silent") << QByteArray() << NoCount;
    }

    void freeMemory() {
        QFETCH(QByteArray, reply);
        QFETCH(int, count);
        MemoryLine line;
        scriptReply(line.meter, "C", reply);

        const MemoryReading reading = readFreeMemory(line.exchange);

        // Folds "no count" into the int column. NoCount is negative, so it cannot be mistaken for
        // a count, not even for 0.
        QCOMPARE(reading.count.value_or(NoCount), count);
        QCOMPARE(reading.done, count != NoCount);
        QCOMPARE(reading.answer, exchangeAnswer(reply));
        QCOMPARE(line.meter.written, QByteArray("C"));
    }

    // Cleared, the memory is counted again; "NOPE" then means empty.
    void memoryReset_data() {
        QTest::addColumn<QByteArray>("countReply");
        QTest::addColumn<int>("countAfter");
        QTest::newRow("full count") << QByteArray("4095") << 4095;
        // The same reply gives no count in freeMemory_data; here, straight after a clear, it gives
        // 0.
        QTest::newRow("NOPE") << QByteArray("NOPE") << 0;
        // An answer that is neither a number nor "NOPE" leaves the count unknown, not 0.
        QTest::newRow("no count") << QByteArray("OKAY") << NoCount;
    }

    void memoryReset() {
        QFETCH(QByteArray, countReply);
        QFETCH(int, countAfter);
        MemoryLine line;
        line.meter.replyTo("M", "OKAY");
        line.meter.replyTo("C", countReply);

        const MemoryReset reset = resetMemory(line.exchange);

        // Holds in all three rows, as the reset is judged by the answer to "M" and not by the
        // count that follows.
        QVERIFY(reset.done);
        QCOMPARE(line.meter.written, QByteArray("MC"));
        QCOMPARE(reset.countAfter.value_or(NoCount), countAfter);
    }

    void memoryResetRefused_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("NOPE") << QByteArray("NOPE");
        QTest::newRow("silent") << QByteArray();
    }

    void memoryResetRefused() {
        QFETCH(QByteArray, reply);
        MemoryLine line;
        scriptReply(line.meter, "M", reply);
        // Scripted so that a count asked for by mistake would succeed and show up in the checks
        // below.
        line.meter.replyTo("C", "4095");

        const MemoryReset reset = resetMemory(line.exchange);

        QVERIFY(!reset.done);
        // No "C" after a refusal: a count taken then would look like the result of a reset.
        QCOMPARE(line.meter.written, QByteArray("M"));
        QCOMPARE(reset.answer, exchangeAnswer(reply));
        QCOMPARE(reset.words, QStringLiteral("Memory NOT Reset!"));
        QVERIFY(!reset.countAfter);
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestMeterProcedures)
#include "tst_meter_procedures.moc"
