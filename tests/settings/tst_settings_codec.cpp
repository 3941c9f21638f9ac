// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_codec.h"
#include "setup_fixture.h"
#include "text_to_number.h"
#include "wire_forms.h"
#include "wire_value.h"

#include <QTest>

namespace {
// Gives one-byte fields the same QByteArray form as the texts, so that one data column can carry
// both.
QByteArray byte(quint8 value) {
    return QByteArray(1, char(value));
}
} // namespace

// Checks the settings codec against bytes laid out by hand, so the expected side does not come
// from the encoder under test. Decoding is checked field by field, then encoding by going back to
// the same bytes. The number tests build on each other: text to number, number to four wire bytes,
// and text to wire form by its format. The last tests apply those forms to a whole record, where
// each wire field has to follow its text.
class TestSettingsCodec : public QObject {
    Q_OBJECT
private slots:
    void decodesEveryFieldAtItsOffset_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("decoded");
        // Decoded once for the whole table; each row then copies out one field together with the
        // offset where the fixture placed it.
        const SetupRecord r = decodeSetupRecord(handMadeRecord());
        const auto row = [](const char *name, int offset, const QByteArray &decoded) {
            QTest::newRow(name) << offset << decoded;
        };
        row("MaxHold", 0, byte(r.MaxHold));
        row("AutoLog", 1, byte(r.AutoLog));
        row("TWA", 2, byte(r.TWA));
        row("PeakAlarm", 3, r.PeakAlarm.text());
        row("PeakAlarmSep", 7, byte(r.PeakAlarmSep));
        row("PeakAlarmWire", 8, r.PeakAlarmWire.text());
        row("StelAlarm", 12, r.StelAlarm.text());
        row("StelAlarmSep", 16, byte(r.StelAlarmSep));
        row("StelAlarmWire", 17, r.StelAlarmWire.text());
        row("RecorderRange", 21, r.RecorderRange.text());
        row("RecorderRangeSep", 25, byte(r.RecorderRangeSep));
        row("RecorderRangeWire", 26, r.RecorderRangeWire.text());
        row("Average", 30, r.Average.text());
        row("AverageSep", 34, byte(r.AverageSep));
        row("AverageWire", 35, r.AverageWire.text());
        row("LogInterval", 39, r.LogInterval.text());
        row("LogIntervalSep", 44, byte(r.LogIntervalSep));
        row("LogIntervalWire", 45, r.LogIntervalWire.text());
        row("TWAInterval", 49, r.TWAInterval.text());
        row("TWAIntervalSep", 53, byte(r.TWAIntervalSep));
        row("TWAIntervalWire", 54, r.TWAIntervalWire.text());
        row("LowGas", 58, r.LowGas.text());
        row("LowGasSep", 62, byte(r.LowGasSep));
        row("LowGasWire", 63, r.LowGasWire.text());
        row("HighGas", 67, r.HighGas.text());
        row("HighGasSep", 71, byte(r.HighGasSep));
        row("HighGasWire", 72, r.HighGasWire.text());
        row("LampEV", 76, byte(r.LampEV));
        row("Speaker", 77, byte(r.Speaker));
        row("BackLight", 78, byte(r.BackLight));
        row("EditMode", 79, byte(r.EditMode));
        row("PPMMode", 80, byte(r.PPMMode));
        row("DLFormat", 81, byte(r.DLFormat));
        row("European", 82, byte(r.European));
        row("RFIndex", 83, byte(r.RFIndex));
        row("InstID", 84, r.InstID.text());
        row("InstIDSep", 92, byte(r.InstIDSep));
        row("UserID", 93, r.UserID.text());
        row("UserIDSep", 102, byte(r.UserIDSep));
        row("Dilution", 103, r.Dilution.text());
        row("DilutionSep", 108, byte(r.DilutionSep));
        row("DilutionWire", 109, r.DilutionWire.text());
        row("DilutionControl", 113, byte(r.DilutionControl));
    }
    void decodesEveryFieldAtItsOffset() {
        QFETCH(int, offset);
        QFETCH(QByteArray, decoded);
        // The decoded field's own size sets how many raw bytes are compared. Since the fixture
        // gives every field a different value, a field read from a neighbour's place does not
        // match; PeakAlarm, for example, has to equal bytes 3 to 6, "0123".
        QCOMPARE(decoded.toHex(), handMadeRecord().mid(offset, decoded.size()).toHex());
    }

    void encodesBackToTheSameBytes() {
        const SetupRecord record = decodeSetupRecord(handMadeRecord());
        QCOMPARE(encodeSetupRecord(record).toHex(), handMadeRecord().toHex());
        // The block is the record without its last byte, so the same decoded record has to yield
        // 114 bytes above and 113 here.
        QCOMPARE(encodeSettingsBlock(record).toHex(), handMadeBlock().toHex());
    }

    void blockLeavesDilutionControlAsItWas() {
        SetupRecord record;
        // Differs from the fixture's 0x0C, so a block decoder that wrote this field, or reset it
        // to zero, would show. The block ends just before it and carries no value for it.
        record.DilutionControl = 0x5A;
        applySettingsBlock(record, handMadeBlock());
        SetupRecord expected = decodeSetupRecord(handMadeRecord());
        expected.DilutionControl = 0x5A;
        QCOMPARE(encodeSetupRecord(record).toHex(), encodeSetupRecord(expected).toHex());
    }

    // The wire form is an IEEE 754 single, most significant byte first. For -99, which is
    // -1.546875 x 2^6, the sign bit is 1 and the exponent 127 + 6 = 133, giving c2c60000.
    void wireValues_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("1.0") << 1.0f << wire("3f800000");
        QTest::newRow("10") << 10.0f << wire("41200000");
        QTest::newRow("60") << 60.0f << wire("42700000");
        QTest::newRow("100") << 100.0f << wire("42c80000");
        QTest::newRow("0") << 0.0f << wire("00000000");
        QTest::newRow("-99") << -99.0f << wire("c2c60000");
    }
    void wireValues() {
        QFETCH(float, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Single_To_Wire(value).toHex(), bytes.toHex());
    }

    // Reading stops at the first character that cannot continue the number, and what was read so
    // far counts; with nothing read the result is 0. Blanks, tabs and line feeds are skipped even
    // between digits, so " 1\t2\n.5 " reads as 12.5.
    void textToNumber_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("leading zero") << QByteArray("0100") << 100.0;
        QTest::newRow("colon ends it") << QByteArray("1:") << 1.0;
        QTest::newRow("decimal") << QByteArray("01.00") << 1.0;
        QTest::newRow("underscores end it") << QByteArray("12__") << 12.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
        QTest::newRow("blanks anywhere") << QByteArray(" 1\t2\n.5 ") << 12.5;
        QTest::newRow("sign") << QByteArray("-99") << -99.0;
        QTest::newRow("no number") << QByteArray("abc") << 0.0;
        QTest::newRow("comma is no point") << QByteArray("2,5") << 2.0;
    }
    void textToNumber() {
        QFETCH(QByteArray, text);
        QFETCH(double, number);
        QCOMPARE(Text_To_Number(text), number);
    }

    void wireFormOfEachTextFormat_data() {
        QTest::addColumn<QByteArray>("text");
        // The format travels as an int, a type the test table already knows, and is cast back
        // before use.
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("number");
        const auto row = [](const char *name, const char *text, TextFormat format, double number) {
            QTest::newRow(name) << QByteArray(text) << int(format) << number;
        };
        row("number", "0100", TextFormat::Number, 100);
        row("number padded", "50  ", TextFormat::Number, 50);
        row("number fraction", "02.50", TextFormat::Number, 2.5);
        row("mm:ss", "01:00", TextFormat::MmSs, 60);
        row("mm:ss largest", "99:99", TextFormat::MmSs, 99 * 60 + 99);
        // The parts are taken by position, not by looking for the colon: minutes from the first
        // two characters, "1:", and seconds from the fourth on, "0 ". That makes 1 x 60 + 0 = 60,
        // not 90.
        row("mm:ss short minutes", "1:30 ", TextFormat::MmSs, 60);
        row("h:mm", "0:01", TextFormat::HMm, 1);
        // h:mm counts in minutes, 2 x 60 + 15 = 135, while the two formats with seconds count in
        // seconds.
        row("h:mm hours", "2:15", TextFormat::HMm, 135);
        row("m:ss", "0:01", TextFormat::MSs, 1);
        row("m:ss minutes", "5:30", TextFormat::MSs, 330);
        // The second character is skipped whatever it is: 1 x 60 + 34 = 94.
        row("m:ss only first character", "1234", TextFormat::MSs, 94);
        row("empty", "", TextFormat::MmSs, 0);
    }
    void wireFormOfEachTextFormat() {
        QFETCH(QByteArray, text);
        QFETCH(int, format);
        QFETCH(double, number);
        QCOMPARE(wireNumber(text, TextFormat(format)), number);
        // Ties the two functions together: the wire form has to be the single-precision encoding
        // of the number checked above.
        QCOMPARE(wireForm(text, TextFormat(format)).toHex(), Single_To_Wire(float(number)).toHex());
    }

    // Each wire field follows its own text by its own format.
    void refreshesEveryWireFieldFromItsText_data() {
        QTest::addColumn<QByteArray>("wireBytes");
        QTest::addColumn<float>("number");
        // Filling all 114 bytes with 0xEE leaves every wire field holding a value no row expects,
        // so one that the refresh misses fails. The texts below give nine different numbers, so a
        // wire field computed from another field's text fails as well.
        SetupRecord r = decodeSetupRecord(QByteArray(114, '\xEE'));
        r.PeakAlarm.assign("0001");
        r.StelAlarm.assign("0002");
        r.RecorderRange.assign("0003");
        r.Average.assign("2104"); // only its first character gives minutes
        r.LogInterval.assign("01:05");
        r.TWAInterval.assign("1:06");
        r.LowGas.assign("0007");
        r.HighGas.assign("0008");
        r.Dilution.assign("09.50");
        // Has to run after all texts are set and before the rows copy the wire bytes; this single
        // call serves every row.
        refreshWireForms(r);
        QTest::newRow("PeakAlarm") << r.PeakAlarmWire.text() << 1.0f;
        QTest::newRow("StelAlarm") << r.StelAlarmWire.text() << 2.0f;
        QTest::newRow("RecorderRange") << r.RecorderRangeWire.text() << 3.0f;
        QTest::newRow("Average") << r.AverageWire.text() << 124.0f;
        QTest::newRow("LogInterval") << r.LogIntervalWire.text() << 65.0f;
        QTest::newRow("TWAInterval") << r.TWAIntervalWire.text() << 66.0f;
        QTest::newRow("LowGas") << r.LowGasWire.text() << 7.0f;
        QTest::newRow("HighGas") << r.HighGasWire.text() << 8.0f;
        QTest::newRow("Dilution") << r.DilutionWire.text() << 9.5f;
    }
    void refreshesEveryWireFieldFromItsText() {
        QFETCH(QByteArray, wireBytes);
        QFETCH(float, number);
        QCOMPARE(wireBytes.toHex(), Single_To_Wire(number).toHex());
    }

    void setsOneTextWithItsWire() {
        SetupRecord r = decodeSetupRecord(handMadeRecord());
        setSetupText(r, SetupText::LogInterval, "5:00");
        // The field is five characters wide, so the shorter text is padded with a blank. By
        // position its minutes are "5:" and its seconds "0 ", which gives 300.
        QCOMPARE(r.LogInterval.text(), QByteArray("5:00 "));
        QCOMPARE(r.LogIntervalWire.text().toHex(), wire("43960000").toHex()); // 5 x 60 + 0
        // Ten characters go into a field of eight, and the surplus is cut off. An identifier has
        // no wire form to update.
        setSetupText(r, SetupText::InstID, "ABCDEFGHIJ");
        QCOMPARE(r.InstID.text(), QByteArray("ABCDEFGH"));
        // Nothing else moved.
        SetupRecord expected = decodeSetupRecord(handMadeRecord());
        // The expected record is built with plain assignments, which bypass setSetupText().
        // Comparing the whole encoded record then shows a write that strayed into a separator or a
        // neighbouring field.
        expected.LogInterval.assign("5:00");
        expected.LogIntervalWire.assign(wire("43960000"));
        expected.InstID.assign("ABCDEFGH");
        QCOMPARE(encodeSetupRecord(r).toHex(), encodeSetupRecord(expected).toHex());
    }
};

QTEST_GUILESS_MAIN(TestSettingsCodec)
#include "tst_settings_codec.moc"
