// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_exchange.h"
#include "counting_pacer.h"
#include "memory_line.h"
#include "recording_host.h"
#include "scripted_prompts.h"
#include "settings_transfer.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "test_meter.h"

#include <QTest>
#include <functional>

namespace {
const QString RetrievedText = QStringLiteral("Settings retrieved successfully.");
const QString RetrievalProblem = QStringLiteral("There was a problem during retrieval.");
const QString CtsText =
    QStringLiteral("Problem... CTS Timeout during settings transfer. Check connections.");
const QString WaitText = QStringLiteral("Problem... Wait exceeded during settings transfer.");
const QString TransmittedText = QStringLiteral("Transfer of settings complete.");
const QString TransmitProblem = QStringLiteral("There was a problem while transferring settings.");
const QString DifferText = QStringLiteral(
    "Problem... the settings read from the 740QX differ between two reads — check the cable.");
// Built from RetrievedText, so it must be defined after it: globals in one source file are
// initialised from top to bottom. The tests append the setting's name and a full stop.
const QString DisagreeText =
    RetrievedText +
    QStringLiteral(" The 740QX sent the same twice, but these values disagree with their texts: ");

// The hand-made block with one bit (of `mask`) flipped at `offset`.
QByteArray flippedAt(int offset, quint8 mask) {
    // Works on a copy of the good block. The detour through quint8 keeps the XOR on unsigned
    // values: at offset 4, mask 0x08 turns '1' (0x31) into '9' (0x39).
    QByteArray block = handMadeBlock();
    block[offset] = char(quint8(block[offset]) ^ mask);
    return block;
}

// Lets a test look at the world at the moment a status text appears.
class WatchedHost : public RecordingHost {
public:
    // Both hooks are empty until a test sets them, so the overrides test them first; calling an
    // empty std::function throws.
    std::function<void()> onStatus;
    std::function<void()> onStandingText;
    void Show_Status(const QString &text) override {
        // The base class records the text before the hook runs, so a hook sees a host that already
        // has the new status.
        RecordingHost::Show_Status(text);
        if (onStatus)
            onStatus();
    }
    void setStatusText(const QString &text) override {
        RecordingHost::setStatusText(text);
        if (onStandingText)
            onStandingText();
    }
};

// A meter on an open line with the program's side wired to it.
struct Bench : MemoryLine {
    // exchange, meter and pacer come from MemoryLine. The host, prompts and settings here are the
    // other arguments the two transfers take.
    WatchedHost host;
    ScriptedPrompts prompts;
    Setupdef defs;

    void retrieve() { Retrieve_Settings(exchange, host, prompts, defs); }
    void transmit() { Transmit_Settings(exchange, host, defs); }

    // Runs `transfer` from inside the wait of another exchange, as a timer
    // event would.
    void runNestedInAnotherExchange(const std::function<void()> &transfer) {
        meter.replyTo("X", "OK", 5);
        bool started = false;
        // The nested transfer may wait too and so come back through this hook. Setting started
        // before the call keeps it from starting itself again without end.
        pacer.onPass = [&] {
            if (!started) {
                started = true;
                transfer();
            }
        };
        // The outer exchange must still get its own reply, whatever the nested attempt did.
        QCOMPARE(exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
        // The hook refers to started and transfer, which end with this function, so it can't be
        // left in place.
        pacer.onPass = nullptr;
    }
};

QStringList windowBusyAround(const QStringList &inner) {
    // The order is part of the expectation: the hourglass goes before the window is enabled again.
    // As tests compare the whole list, a path that left the window disabled, or showed an extra
    // status, would fail.
    return QStringList{"hourglass:on", "enabled:off"} + inner +
           QStringList{"hourglass:off", "enabled:on"};
}

enum class Failure {
    CtsNeverHeld,
    SilentMeter,
    ShortReply,
    FloodedReply,
    NopeReply,
    OkayAndMore,
    Nested
};
} // namespace
Q_DECLARE_METATYPE(Failure)

class TestSettingsTransfer : public QObject {
    Q_OBJECT

    static void arrange(Bench &bench, Failure failure, const QByteArray &command) {
        // Prepares the meter before the transfer runs. SilentMeter needs nothing since no reply is
        // registered, and Nested is produced by the caller through runNestedInAnotherExchange().
        switch (failure) {
        case Failure::CtsNeverHeld:
            bench.meter.setCts(false);
            break;
        case Failure::SilentMeter:
            break;
        case Failure::ShortReply:
            // 60 of the 113 bytes, so the wait for the rest runs out.
            bench.meter.replyTo(command, handMadeBlock().first(60));
            break;
        case Failure::FloodedReply:
            // The block itself is complete and correct here; the thousand bytes behind it are what
            // makes the read fail.
            bench.meter.replyTo(command, handMadeBlock() + QByteArray(1000, '\x55'));
            break;
        case Failure::NopeReply:
            bench.meter.replyTo(command, "NOPE");
            break;
        case Failure::OkayAndMore:
            // Starts with the right answer but goes on, which shows that the reply has to be OKAY
            // and nothing more.
            bench.meter.replyTo(command, "OKAY" + handMadeBlock().first(4));
            break;
        case Failure::Nested:
            break;
        }
    }

private slots:
    void roundTripSendsBackTheIdenticalBlock() {
        Bench bench;
        bench.meter.replyTo("S", handMadeBlock());
        bench.defs.Setup.DilutionControl = 0x77;
        bench.retrieve();

        SetupRecord expected = decodeSetupRecord(handMadeRecord());
        expected.DilutionControl = 0x77; // the block does not carry it
        QCOMPARE(encodeSetupRecord(bench.defs.Setup).toHex(), encodeSetupRecord(expected).toHex());
        QCOMPARE(bench.host.events, windowBusyAround({"status:" + RetrievedText}));
        QVERIFY(bench.prompts.messages.isEmpty());

        bench.meter.replyTo("N", "OKAY");
        // Filled by the hook with what the meter had received when the standing text was set,
        // which fixes the order of two things recorded in different places.
        QByteArray writtenWhenCleared;
        bench.host.onStandingText = [&] { writtenWhenCleared = bench.meter.written; };
        // Drops the retrieval's events; meter.written is not cleared, which is why the expected
        // bytes still begin with "S".
        bench.host.events.clear();
        bench.transmit();
        QCOMPARE(bench.meter.written.toHex(), ("S" + QByteArray("N") + handMadeBlock()).toHex());
        QCOMPARE(writtenWhenCleared, QByteArray("SN")); // the status line clears before the block
        QCOMPARE(bench.host.events, windowBusyAround({"text:", "status:" + TransmittedText}));
    }

    void longerReplyUsesItsFirst113Bytes() {
        Bench bench;
        // Ten extra bytes are tolerated, whereas the thousand of FloodedReply are not.
        bench.meter.replyTo("S", handMadeBlock() + "\x01\x02TRAILING");
        bench.retrieve();
        QCOMPARE(encodeSettingsBlock(bench.defs.Setup).toHex(), handMadeBlock().toHex());
        QCOMPARE(bench.host.statusLine, RetrievedText);
    }

    void outOfRangePeakAlarmIsRepairedBeforeTheSuccessMessage() {
        Bench bench;
        QByteArray block = handMadeBlock();
        // Offsets 3 to 6 hold the Peak Alarm text and 8 to 11 its value. "AB12" reads as 0, so the
        // value is set to 0 to agree with it; otherwise the block would be in doubt and read a
        // second time.
        block.replace(3, 4, "AB12");
        block.replace(8, 4, wire("00000000")); // the value its text reads as
        bench.meter.replyTo("S", block);
        QByteArray peakAtSuccess;
        QByteArray wireAtSuccess;
        // Looks at the settings while the status is being shown. Checking after retrieve() could
        // not tell a repair made before the message from one made after it.
        bench.host.onStatus = [&] {
            peakAtSuccess = bench.defs.Setup.PeakAlarm.text();
            wireAtSuccess = bench.defs.Setup.PeakAlarmWire.text();
        };
        bench.retrieve();
        QCOMPARE(bench.host.statusLine, RetrievedText);
        QCOMPARE(peakAtSuccess, QByteArray("0010"));
        // 0x41200000 is 10 as an IEEE 754 single, matching the repaired text "0010".
        QCOMPARE(wireAtSuccess.toHex(), wire("41200000").toHex());
    }

    void failedRetrievalChangesNothingAndSaysSo_data() {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("status");
        QTest::newRow("CTS never held") << Failure::CtsNeverHeld << CtsText;
        QTest::newRow("silent meter") << Failure::SilentMeter << WaitText;
        QTest::newRow("reply stops short") << Failure::ShortReply << WaitText;
        QTest::newRow("noise beyond the block") << Failure::FloodedReply << WaitText;
        QTest::newRow("nested in another exchange")
            << Failure::Nested << CommandExchange::busyMessage();
    }
    void failedRetrievalChangesNothingAndSaysSo() {
        QFETCH(Failure, failure);
        QFETCH(QString, status);
        Bench bench;
        arrange(bench, failure, "S");
        // A recognisable record is put in place first, so a partial overwrite would show in the
        // comparison.
        bench.defs.Setup = decodeSetupRecord(handMadeRecord());
        // Cleared so that the AnswerOk found at the end must come from the message box.
        bench.defs.MsgAnswer = 0;
        if (failure == Failure::Nested)
            bench.runNestedInAnotherExchange([&] { bench.retrieve(); });
        else
            bench.retrieve();

        QCOMPARE(encodeSetupRecord(bench.defs.Setup).toHex(), handMadeRecord().toHex());
        // The status names the cause, while the box carries one general text for these failures.
        QCOMPARE(bench.host.events, windowBusyAround({"status:" + status}));
        QCOMPARE(bench.prompts.messages.size(), 1);
        const ScriptedPrompts::Message &box = bench.prompts.messages.first();
        QCOMPARE(box.text, RetrievalProblem);
        QCOMPARE(box.icon, UserPrompts::Icon::Warning);
        QCOMPARE(box.buttons, UserPrompts::Buttons::Ok);
        QCOMPARE(box.title, QStringLiteral("QXLink"));
        QCOMPARE(bench.defs.MsgAnswer, UserPrompts::AnswerOk);
    }

    // A block whose values disagree with their texts is read again at once:
    // two different blocks are refused, the same one twice is taken with the
    // disagreeing values named. A field that travels once cannot raise a doubt.
    void readTwiceWhenInDoubt_data() {
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("loaded"); // empty: nothing loaded

        const QByteArray good = handMadeBlock();
        // One sample for each text format, damaged in the text in some and in the value in others.
        // The second reply is the good block, and still the result is a refusal: the reader
        // doesn't choose between two reads that differ.
        const QList<std::pair<const char *, QByteArray>> onceFlips{
            {"number text", flippedAt(4, 0x08)},  // PeakAlarm "0123" -> "0923"
            {"m:ss value", flippedAt(38, 0x01)},  // AverageWire
            {"mm:ss text", flippedAt(43, 0x02)},  // LogInterval "10:15" -> "10:17"
            {"h:mm value", flippedAt(57, 0x01)},  // TWAIntervalWire
            {"##.## text", flippedAt(104, 0x01)}, // Dilution "02.50" -> "03.50"
        };
        for (const auto &[kind, flipped] : onceFlips)
            QTest::addRow("%s flipped once", kind)
                << QList<QByteArray>{flipped, good} << QByteArray("SS") << DifferText
                << QByteArray();
        // Both reads are in doubt here, in different fields, so they can't confirm each other.
        QTest::newRow("flipped in one place, then in another")
            << QList<QByteArray>{flippedAt(4, 0x08), flippedAt(112, 0x01)} << QByteArray("SS")
            << DifferText << QByteArray();

        // The same damage twice is taken as what the meter really holds. The block is loaded with
        // the damage in it, and the third entry is the name the status has to give.
        const QList<std::tuple<const char *, QByteArray, const char *>> steadyFlips{
            {"number text", flippedAt(4, 0x08), "PeakAlarm"},
            {"m:ss value", flippedAt(38, 0x01), "Average"},
            {"mm:ss text", flippedAt(43, 0x02), "LogInterval"},
            {"h:mm value", flippedAt(57, 0x01), "TWAInterval"},
            {"##.## value", flippedAt(112, 0x01), "Dilution"},
        };
        for (const auto &[kind, flipped, name] : steadyFlips)
            QTest::addRow("%s flipped every time", kind)
                << QList<QByteArray>{flipped, flipped} << QByteArray("SS")
                << DisagreeText + QLatin1String(name) + u'.' << flipped;

        // This text has no value beside it to compare with, so the block raises no doubt: a single
        // "S" goes out and the flipped byte is loaded.
        QTest::newRow("instrument ID flipped: nothing to check it by")
            << QList<QByteArray>{flippedAt(85, 0x01)} << QByteArray("S") << RetrievedText
            << flippedAt(85, 0x01);
        // A doubtful first block is not used as a fallback when the second read fails.
        QTest::newRow("second read cut short")
            << QList<QByteArray>{flippedAt(4, 0x08), good.first(60)} << QByteArray("SS") << WaitText
            << QByteArray();
        // Five bytes end inside the Peak Alarm text, and ten, in the next row, inside its value.
        // Both must count as incomplete and not be checked as if whole.
        QTest::newRow("cut inside a text")
            << QList<QByteArray>{good.first(5)} << QByteArray("S") << WaitText << QByteArray();
        QTest::newRow("cut inside a value")
            << QList<QByteArray>{good.first(10)} << QByteArray("S") << WaitText << QByteArray();
    }
    void readTwiceWhenInDoubt() {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QByteArray, written);
        QFETCH(QString, status);
        QFETCH(QByteArray, loaded);
        Bench bench;
        for (const QByteArray &reply : replies)
            bench.meter.replyOnceTo("S", reply);
        const std::optional<CheckedBlock> read =
            Retrieve_Settings(bench.exchange, bench.host, bench.prompts, bench.defs);

        // One "S" for each read, so this also tells whether a second read took place.
        QCOMPARE(bench.meter.written, written);
        QCOMPARE(bench.host.events, windowBusyAround({"status:" + status}));
        QCOMPARE(read.has_value(), !loaded.isEmpty());
        QCOMPARE(bench.prompts.messages.size(), loaded.isEmpty() ? 1 : 0);
        // With nothing loaded, the settings must still equal the default record that Bench started
        // with.
        QCOMPARE(encodeSettingsBlock(bench.defs.Setup).toHex(),
                 (loaded.isEmpty() ? encodeSettingsBlock(SetupRecord{}) : loaded).toHex());
    }

    // A block in doubt is believed only from a meter that stopped after each
    // reply, a line end's worth of bytes allowed: a meter that keeps repeating
    // itself gives the same bytes twice.
    void believedOnlyFromAMeterThatStopped_data() {
        QTest::addColumn<QByteArray>("firstReply");  // paced a byte a pass
        QTest::addColumn<QByteArray>("secondReply"); // empty: the first again
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("status");

        // Offset 112 is the block's last byte, part of the Dilution value, so the doubt can't be
        // seen until the whole block is in.
        const QByteArray doubtful = flippedAt(112, 0x01);
        const QString taken = DisagreeText + QStringLiteral("Dilution.");
        QTest::newRow("a line end after each reply") << doubtful + "\r\n"
                                                     << QByteArray() << QByteArray("SS") << taken;
        // Sixteen bytes beyond the block are the most that pass; the next row sends seventeen and
        // is refused.
        QTest::newRow("the slack's worth after each reply")
            << doubtful + QByteArray(16, '~') << QByteArray() << QByteArray("SS") << taken;
        // The refusal comes after the first reply, so no second "S" is sent. In the last row the
        // first reply is clean in length and the second one fails, hence "SS".
        QTest::newRow("one byte past the slack after the first")
            << doubtful + QByteArray(17, '~') << QByteArray() << QByteArray("S") << WaitText;
        QTest::newRow("repeating itself without end")
            << doubtful.repeated(40) << QByteArray() << QByteArray("S") << WaitText;
        QTest::newRow("the second reply runs on")
            << doubtful << doubtful.repeated(40) << QByteArray("SS") << WaitText;
    }
    void believedOnlyFromAMeterThatStopped() {
        QFETCH(QByteArray, firstReply);
        QFETCH(QByteArray, secondReply);
        QFETCH(QByteArray, written);
        QFETCH(QString, status);
        Bench bench;
        // With two different replies, the first is queued for one use and the second becomes the
        // standing answer. Otherwise the standing answer serves both reads.
        if (!secondReply.isEmpty()) {
            bench.meter.replyOnceTo("S", firstReply);
            firstReply = secondReply;
        }
        bench.meter.replyTo("S", firstReply, 0, 1);
        const std::optional<CheckedBlock> read =
            Retrieve_Settings(bench.exchange, bench.host, bench.prompts, bench.defs);

        QCOMPARE(bench.meter.written, written);
        QCOMPARE(bench.host.statusLine, status);
        // The rows have two outcomes: WaitText, with no block returned, or the block taken with
        // Dilution named.
        QCOMPARE(read.has_value(), status != WaitText);
        // A meter that did not stop leaves the line to be drained before the next command.
        QCOMPARE(bench.exchange.line().isDirty(), status == WaitText);
    }

    void failedTransmissionSendsNoBlock_data() {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QByteArray>("written");
        // Without CTS not even the command goes out. In the nested row the "X" belongs to the
        // outer exchange, so the transfer itself wrote nothing.
        QTest::newRow("CTS never held") << Failure::CtsNeverHeld << QByteArray();
        QTest::newRow("silent meter") << Failure::SilentMeter << QByteArray("N");
        QTest::newRow("NOPE") << Failure::NopeReply << QByteArray("N");
        QTest::newRow("OKAY and more") << Failure::OkayAndMore << QByteArray("N");
        QTest::newRow("nested in another exchange") << Failure::Nested << QByteArray("X");
    }
    void failedTransmissionSendsNoBlock() {
        QFETCH(Failure, failure);
        QFETCH(QByteArray, written);
        Bench bench;
        arrange(bench, failure, "N");
        // Gives the record distinctive bytes, so a block sent by mistake would show up in written.
        bench.defs.Setup = decodeSetupRecord(handMadeRecord());
        if (failure == Failure::Nested)
            bench.runNestedInAnotherExchange([&] { bench.transmit(); });
        else
            bench.transmit();

        QCOMPARE(bench.meter.written, written);
        // No "text:" event appears: the standing text is cleared only once OKAY has arrived. The
        // status is the same for these causes, and unlike a failed retrieval no box is shown.
        QCOMPARE(bench.host.events, windowBusyAround({"status:" + TransmitProblem}));
        QVERIFY(bench.prompts.messages.isEmpty());
    }

    void blockThatNeverLeavesIsAProblem() {
        Bench bench;
        bench.meter.replyTo("N", "OKAY");
        bench.meter.setOutputPasses(-1); // the line takes nothing
        bench.transmit();
        // The "text:" event shows that the transfer got past the OKAY and failed afterwards, while
        // sending the block. The window must be released on this path too.
        QCOMPARE(bench.host.events, windowBusyAround({"text:", "status:" + TransmitProblem}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsTransfer)
#include "tst_settings_transfer.moc"
