// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_exchange.h"
#include "counting_pacer.h"
#include "default_setup.h"
#include "memory_line.h"
#include "memory_settings_store.h"
#include "recording_host.h"
#include "rf_fixture.h"
#include "rf_table_codec.h"
#include "rf_transfer.h"
#include "test_meter.h"

#include <QTest>

namespace {
// These are whole entries of the recording host's event list, prefix included, so the tests check
// by which channel a message went as well as its wording.
const QString Attempting = QStringLiteral("text: Attempting to get the RF table from the 740QX.");
const QString Announcing = QStringLiteral("text: Attempting to transmit RF table to the 740QX.");
const QString Problem = QStringLiteral("status:There was a problem transferring RF table.");

// Chooses how the line behaves in a test row: Answers scripts the row's reply, NeverHoldsCts turns
// CTS off, and Silent leaves CTS on but scripts no reply.
enum class Meter { Answers, NeverHoldsCts, Silent };

// The agreeing block with one bit (of `mask`) flipped at `offset`.
QByteArray flippedAt(int offset, quint8 mask) {
    QByteArray block = agreeingBlock();
    // The XOR is done on an unsigned byte, so a byte of 0x80 or more isn't sign-extended where
    // char is signed.
    block[offset] = char(quint8(block[offset]) ^ mask);
    return block;
}

// A linked meter with its exchange, and a program table to tell changes by.
struct Line : MemoryLine {
    RecordingHost host;
    Setupdef defs;

    // A table of nothing but 'q' matches neither fixture block, so both a replaced table and one
    // left alone can be recognised.
    Line() { defs.RFTable = decodeRFTable(QByteArray(RFTableBytes, 'q')); }
};
} // namespace

class TestRFTableTransfer : public QObject {
    Q_OBJECT
private slots:
    // Checks the decoder field by field against raw offsets, then sends the table back, so that an
    // encoder and decoder sharing the same mistake can't hide it.
    void retrievedEntriesHoldTheBytesAtTheirOffsets() {
        Line line;
        const QByteArray block = agreeingBlock();
        line.meter.replyTo("F", block, 3, 1);

        Retrieve_RFtable(line.exchange, line.host, line.defs);

        for (int i = 0; i < RFEntryCount; ++i) {
            const RFEntry &entry = line.defs.RFTable[i];
            // Entry i starts at i * 23. For i = 1 the name is at 23 to 34, its separator at 35,
            // the text at 36 to 40, its separator at 41 and the binary value at 42 to 45.
            const qsizetype at = qsizetype(i) * RFEntryBytes;
            QCOMPARE(entry.Name.text(), block.mid(at, 12));
            QCOMPARE(entry.NameSep, quint8(block[at + 12]));
            QCOMPARE(entry.Value.text(), block.mid(at + 13, 5));
            QCOMPARE(entry.ValueSep, quint8(block[at + 18]));
            QCOMPARE(entry.ValueWire.text(), block.mid(at + 19, 4));
        }

        line.meter.replyTo("f", "OKAY");
        Transmit_RFtable(line.exchange, line.host, line.defs);
        // The meter's record covers both transfers: "F" asked for the table, "f" announced one,
        // and the block followed. Equal bytes show that the separators survive the round trip too.
        QCOMPARE(line.meter.written, "F" + QByteArray("f") + block);
    }

    void retrievalOutcomes_data() {
        QTest::addColumn<Meter>("meter");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("tableReplaced");

        // The agreeing block is used because a table whose values contradict their texts would be
        // read a second time, which these rows don't script.
        const QByteArray block = agreeingBlock();
        const QString retrieved = QStringLiteral("RF table retrieved successfully.");
        QTest::newRow("one block") << Meter::Answers << block << retrieved << true;
        // Bytes past the 460 of a block are ignored: the table must equal the block without its
        // tail, and the retrieval still counts as a success.
        QTest::newRow("longer than a block")
            << Meter::Answers << block + "TRAILING" << retrieved << true;
        QTest::newRow("CTS never held")
            << Meter::NeverHoldsCts << QByteArray()
            << "Problem... CTS Timeout during RF table transfer. Check connections." << false;
        QTest::newRow("no reply") << Meter::Silent << QByteArray()
                                  << "Problem... Wait exceeded during RF table transfer." << false;
        // The exchange hands back nothing shorter than it was asked for.
        QTest::newRow("100 bytes, then silence")
            << Meter::Answers << block.left(100)
            << "Problem... Wait exceeded during RF table transfer." << false;
    }

    void retrievalOutcomes() {
        QFETCH(Meter, meter);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(bool, tableReplaced);
        Line line;
        line.meter.setCts(meter != Meter::NeverHoldsCts);
        if (meter == Meter::Answers)
            line.meter.replyTo("F", reply, 5, 1);
        // Taken before the transfer, this copy is what a failed retrieval must leave in place.
        const RFTableArray before = line.defs.RFTable;

        Retrieve_RFtable(line.exchange, line.host, line.defs);

        // The window stays usable throughout; the pointer comes back.
        const QStringList expected{"hourglass:on", Attempting, "status:" + message,
                                   "hourglass:off"};
        QCOMPARE(line.host.events, expected);
        // The table is replaced whole or not at all; even the row that delivers 100 good bytes
        // must leave the old entries.
        QCOMPARE(encodeRFTable(line.defs.RFTable),
                 tableReplaced ? agreeingBlock() : encodeRFTable(before));
    }

    // Tests the decoding helper directly, since a retrieval turns a short reply down before it
    // gets this far.
    void shortReplyIsPaddedWithBlanks() {
        const QByteArray block = distinctBlock();
        const RFTableArray table = rfTableFromReply(block.left(100));

        // 100 bytes arrive and 360 blanks make up the block of 460.
        QCOMPARE(encodeRFTable(table), block.left(100) + QByteArray(360, ' '));
        // Four whole entries take 4 * 23 = 92 bytes. The other entries of this temporary table are
        // value-initialised, so only the first 92 bytes are compared.
        QCOMPARE(encodeRFTable({table[0], table[1], table[2], table[3]}).left(92), block.left(92));
        // The remaining 8 bytes, 92 to 99, fall in the fifth entry's 12-character name, which gets
        // 4 blanks; its later fields are blank throughout.
        QCOMPARE(table[4].Name.text(), block.mid(92, 8) + "    ");
        QCOMPARE(table[4].NameSep, quint8(' '));
        QCOMPARE(table[4].ValueWire.text(), QByteArray("    "));
    }

    // The "written" column shows how far each transfer got: nothing without CTS, the bare "f" when
    // the answer is missing or wrong, and the block only after an exact "OKAY".
    void transmissionOutcomes_data() {
        QTest::addColumn<Meter>("meter");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("messages");

        const QByteArray block = distinctBlock();
        QTest::newRow("OKAY") << Meter::Answers << QByteArray("OKAY") << "f" + block
                              << QStringList{"text: Transmitting RF table data....",
                                             "status: Transmitting RF table data.... finished."};
        QTest::newRow("NOPE") << Meter::Answers << QByteArray("NOPE") << QByteArray("f")
                              << QStringList{Problem};
        // The acknowledgement is compared with case, so this counts as a refusal and no table data
        // may follow.
        QTest::newRow("okay in lower case")
            << Meter::Answers << QByteArray("okay") << QByteArray("f") << QStringList{Problem};
        QTest::newRow("CTS never held")
            << Meter::NeverHoldsCts << QByteArray() << QByteArray() << QStringList{Problem};
        QTest::newRow("no reply") << Meter::Silent << QByteArray() << QByteArray("f")
                                  << QStringList{Problem};
    }

    void transmissionOutcomes() {
        QFETCH(Meter, meter);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, messages);
        Line line;
        // The distinct block will do here although its values don't match its texts: a
        // transmission sends the table as it is, without that check.
        line.defs.RFTable = decodeRFTable(distinctBlock());
        line.meter.setCts(meter != Meter::NeverHoldsCts);
        if (meter == Meter::Answers)
            line.meter.replyTo("f", reply, 2);

        Transmit_RFtable(line.exchange, line.host, line.defs);

        QCOMPARE(line.meter.written, written);
        // The window is disabled for a transmission, unlike for a retrieval. Failures must end
        // with the same two events as a success, or the window would stay disabled under a busy
        // pointer.
        const QStringList expected = QStringList{"hourglass:on", "enabled:off", Announcing} +
                                     messages + QStringList{"hourglass:off", "enabled:on"};
        QCOMPARE(line.host.events, expected);
        // Sending must not alter the program's own table, whatever the outcome.
        QCOMPARE(encodeRFTable(line.defs.RFTable), distinctBlock());
    }

    void defaultTableIsSentWithZeroSeparators() {
        Line line;
        line.defs.RFTable = RFTableArray{}; // as the program starts
        // The defaults are filled over a zeroed table instead of the 'q' one, and the separators
        // are expected to go out as zero bytes, not as blanks.
        Fill_Default_Setup(MemorySettingsStore(), line.defs);
        line.meter.replyTo("f", "OKAY");

        Transmit_RFtable(line.exchange, line.host, line.defs);

        const QByteArray one("01.00\0\x3F\x80\0\0", 10);
        // The name is padded to 12 characters and its zero separator makes 13, so with the 10
        // bytes above each entry comes to 23. The first is DEFAULT, the other 19 are STANDARD.
        QByteArray expected = QByteArray("DEFAULT     \0", 13) + one;
        for (int i = 1; i < RFEntryCount; ++i)
            expected += QByteArray("STANDARD    \0", 13) + one;
        QCOMPARE(line.meter.written, "f" + expected);
    }

    // An exchange started from an event handled inside another exchange's wait
    // meets the busy line; it must give up rather than wait for ever.
    void nestedTransferMeetingTheBusyLineGivesUp_data() {
        QTest::addColumn<bool>("nestedTransmission");
        QTest::addColumn<QStringList>("nestedEvents");
        // A nested retrieval passes on the exchange's busy message, while a nested transmission
        // reports its general transfer problem; both still undo their pointer and window changes.
        QTest::newRow("retrieval")
            << false
            << QStringList{"hourglass:on", Attempting, "status:" + CommandExchange::busyMessage(),
                           "hourglass:off"};
        QTest::newRow("transmission")
            << true << QStringList{"hourglass:on", "enabled:off",   Announcing,
                                   Problem,        "hourglass:off", "enabled:on"};
    }

    void nestedTransferMeetingTheBusyLineGivesUp() {
        QFETCH(bool, nestedTransmission);
        QFETCH(QStringList, nestedEvents);
        Line line;
        line.meter.replyTo("F", agreeingBlock(), 10);
        // Scripted so that a nested transmission which wrongly got through would be answered and
        // would show in the written bytes, instead of failing for lack of a reply.
        line.meter.replyTo("f", "OKAY");
        RecordingHost nestedHost;
        RFTableArray seenByNested{};
        // The hook runs inside the outer retrieval's wait, which is how an event handler comes to
        // start a second transfer. Acting at pass 3 alone keeps the other passes from starting
        // more of them.
        line.pacer.onPass = [&] {
            if (line.pacer.passes != 3)
                return;
            if (nestedTransmission)
                Transmit_RFtable(line.exchange, nestedHost, line.defs);
            else
                Retrieve_RFtable(line.exchange, nestedHost, line.defs);
            // Read as soon as the nested call returns, while the outer retrieval is still waiting,
            // so a change made by the nested one can't be masked by the table loaded later.
            seenByNested = line.defs.RFTable;
        };
        const RFTableArray before = line.defs.RFTable;

        Retrieve_RFtable(line.exchange, line.host, line.defs);

        QCOMPARE(nestedHost.events, nestedEvents);
        QVERIFY(seenByNested == before);
        // One "F" and nothing else: the nested transfer must give up before it writes, or its
        // command would land in the middle of the outer reply.
        QCOMPARE(line.meter.written, QByteArray("F"));
        // The outer retrieval must finish as though nothing had interrupted it.
        QCOMPARE(line.host.statusLine, QStringLiteral("RF table retrieved successfully."));
        QCOMPARE(encodeRFTable(line.defs.RFTable), agreeingBlock());
    }

    // A table whose factors disagree with their texts is read again at once:
    // two different tables are refused, the same one twice is taken with the
    // disagreeing entries named. A name travels once: nothing to check it by.
    void readTwiceWhenInDoubt_data() {
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("loaded"); // empty: the table stays

        const QByteArray good = agreeingBlock();
        const QByteArray text = flippedAt(23 + 16, 0x04); // entry 2 "11.61" -> "11.21"
        // The lowest bit of entry 2's value, 8F becoming 8E. The rows below expect even this to
        // count as a disagreement, so the check leaves no tolerance.
        const QByteArray value = flippedAt(23 + 22, 0x01);
        // Turns "G11NAME4567X" into "G10NAME4567X". The factor still agrees with its text, so one
        // read is enough and the altered name is loaded.
        const QByteArray name = flippedAt(23 + 2, 0x01);
        const QString differ = QStringLiteral("Problem... the RF table read from the 740QX "
                                              "differs between two reads — check the cable.");
        // Entries are numbered from 1 for the user: index 1 is "entry 2". The name is added so
        // that it can be found in the editor's list.
        const QString named = QStringLiteral(
            "RF table retrieved successfully. The 740QX sent the same twice, but these values "
            "disagree with their texts: entry 2 (G11NAME4567X).");
        const QString retrieved = QStringLiteral("RF table retrieved successfully.");
        const QString wait = QStringLiteral("Problem... Wait exceeded during RF table transfer.");

        // The second read is good, yet it isn't preferred: two reads that differ leave no way to
        // tell which to believe, so the old table stays.
        QTest::newRow("factor text flipped once")
            << QList<QByteArray>{text, good} << QByteArray("FF") << differ << QByteArray();
        QTest::newRow("factor value flipped once")
            << QList<QByteArray>{value, good} << QByteArray("FF") << differ << QByteArray();
        // The same bytes twice speak for what the meter holds and against a chance fault on the
        // line, so the table is loaded as sent, disagreement included.
        QTest::newRow("factor text flipped every time")
            << QList<QByteArray>{text, text} << QByteArray("FF") << named << text;
        QTest::newRow("factor value flipped every time")
            << QList<QByteArray>{value, value} << QByteArray("FF") << named << value;
        QTest::newRow("name flipped: nothing to check it by")
            << QList<QByteArray>{name} << QByteArray("F") << retrieved << name;
        // The doubtful first read must not be loaded when the second fails; the second read's
        // timeout is what gets reported.
        QTest::newRow("second read cut short") << QList<QByteArray>{value, good.first(300)}
                                               << QByteArray("FF") << wait << QByteArray();
        // 44 bytes end two bytes into entry 2's value. A short reply is a timeout, not a doubtful
        // table, so there is no second read.
        QTest::newRow("cut inside a factor value")
            << QList<QByteArray>{good.first(23 + 21)} << QByteArray("F") << wait << QByteArray();
    }
    void readTwiceWhenInDoubt() {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QByteArray, written);
        QFETCH(QString, status);
        QFETCH(QByteArray, loaded);
        Line line;
        // Each reply is used up by one read, in the order given, so a row can make the second read
        // differ from the first.
        for (const QByteArray &reply : replies)
            line.meter.replyOnceTo("F", reply);
        const QByteArray before = encodeRFTable(line.defs.RFTable);

        const std::optional<CheckedBlock> read =
            Retrieve_RFtable(line.exchange, line.host, line.defs);

        QCOMPARE(line.meter.written, written);
        // A second read makes no further announcement: the user sees one attempt and one final
        // status, however many commands went out.
        QCOMPARE(line.host.events,
                 (QStringList{"hourglass:on", Attempting, "status:" + status, "hourglass:off"}));
        // The returned block is present exactly when the table was loaded, so callers can tell
        // success from failure without reading the status text.
        QCOMPARE(read.has_value(), !loaded.isEmpty());
        QCOMPARE(encodeRFTable(line.defs.RFTable), loaded.isEmpty() ? before : loaded);
    }
};

QTEST_GUILESS_MAIN(TestRFTableTransfer)
#include "tst_rftable_transfer.moc"
