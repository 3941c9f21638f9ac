// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_setup.h"
#include "memory_settings_store.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "validate_setup.h"

#include <QTest>

namespace {
// Put beside the text before validation. If it is still there afterwards the field was left alone;
// a repair replaces it with the wire form of the new text.
const QByteArray Untouched = wire("deadbeef"); // a wire form no rule would make

// The test's own way to a text setting and its wire field, by name.
struct TextAndWire {
    // Points into the caller's Setupdef and is good only as long as that lives. The bytes have no
    // closing zero, so the width must be used.
    char *text;
    int width;
    WireSingle *wire; // null for the identifiers
};

// The compiler takes N from the field's type, so the width cannot drift from the record's layout.
template <int N> TextAndWire field(FixedText<N> &text, WireSingle *wire) {
    return {text.bytes.data(), N, wire};
}

// Maps the names used in the test rows to fields. Value0 and Value19 mean entries 0 and 19 of the
// factor table. An unknown name ends the run, so a misspelt row cannot pass unnoticed.
TextAndWire setting(Setupdef &defs, const QByteArray &name) {
    SetupRecord &r = defs.Setup;
    if (name == "LogInterval")
        return field(r.LogInterval, &r.LogIntervalWire);
    if (name == "TWAInterval")
        return field(r.TWAInterval, &r.TWAIntervalWire);
    if (name == "RecorderRange")
        return field(r.RecorderRange, &r.RecorderRangeWire);
    if (name == "Average")
        return field(r.Average, &r.AverageWire);
    if (name == "PeakAlarm")
        return field(r.PeakAlarm, &r.PeakAlarmWire);
    if (name == "StelAlarm")
        return field(r.StelAlarm, &r.StelAlarmWire);
    if (name == "InstID")
        return field(r.InstID, nullptr);
    if (name == "UserID")
        return field(r.UserID, nullptr);
    if (name == "Dilution")
        return field(r.Dilution, &r.DilutionWire);
    if (name == "HighGas")
        return field(r.HighGas, &r.HighGasWire);
    if (name == "LowGas")
        return field(r.LowGas, &r.LowGasWire);
    if (name == "Value0")
        return field(defs.RFTable[0].Value, &defs.RFTable[0].ValueWire);
    if (name == "Value19")
        return field(defs.RFTable[19].Value, &defs.RFTable[19].ValueWire);
    qFatal("no setting %s", name.constData());
}

// Copies raw bytes instead of using assign, so a text must fill its field exactly. For the
// identifiers, which have no wire field, wireBytes is ignored.
void put(const TextAndWire &target, const QByteArray &text, const QByteArray &wireBytes) {
    Q_ASSERT(text.size() == target.width);
    std::copy(text.begin(), text.end(), target.text);
    if (target.wire)
        target.wire->assign(wireBytes);
}

// With an empty store these are the built-in defaults. They all lie within their bounds, so
// validation has nothing to repair except what a test puts in.
Setupdef validDefaults() {
    Setupdef defs;
    Fill_Default_Setup(MemorySettingsStore(), defs);
    return defs;
}

// Joins the encoded record and the table's names, values and wire forms for a single comparison.
// The table's separators and the editor's table are not part of it.
QByteArray everything(const Setupdef &defs) {
    QByteArray bytes = encodeSetupRecord(defs.Setup);
    for (const RFEntry &entry : defs.RFTable)
        bytes += entry.Name.text() + entry.Value.text() + entry.ValueWire.text();
    return bytes;
}

struct Row {
    const char *field;
    QByteArray lower, upper, inside, below, above, repair, repairWire;
};
} // namespace

// Checks ValidateSetup by putting one text at a time into valid defaults and comparing the
// complete result, then once more on a record of zero bytes.
class TestSettingsValidation : public QObject {
    Q_OBJECT
private slots:
    // Each row on a value inside, on each bound, and below and above its
    // bounds; what stays keeps even a wire form that does not match it.
    void repairsWhatSortsOutsideItsBounds_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expectedText");
        QTest::addColumn<QByteArray>("expectedWire");
        const QByteArray blanks8(8, ' ');
        const QByteArray blanks9(9, ' ');
        // Bounds are compared as text, byte by byte from the left, not as numbers. Thus " :30" is
        // below "0:00" because a blank sorts before 0, and ":000" is above "9:99" because a colon
        // sorts after 9. A repair need not be the built-in default: PeakAlarm goes to 0010, not
        // 0100. The literal with \xB0 is split because the zeros after it would otherwise be read
        // as part of the hex escape.
        const Row rows[] = {
            {"LogInterval", "00:00", "99:99", "5:00 ", "-1:00", "A0:00", "00:00", wire("00000000")},
            {"TWAInterval", "0:00", "9:99", "1:30", " :30", "A:00", "1:00", wire("42700000")},
            {"RecorderRange", "0000", "9999", "0500", "-100", "A000", "0100", wire("42c80000")},
            {"Average", "0:00", "9:99", "0:30", " :30", ":000", "0:01", wire("3f800000")},
            {"PeakAlarm", "0000", "9999", "50  ", "    ", "ABCD", "0010", wire("41200000")},
            {"StelAlarm", "0000", "9999", "0025", "-001",
             "\xB0"
             "000",
             "0001", wire("3f800000")},
            {"InstID",
             blanks8,
             "ZZZZZZZZ",
             "AB12CD34",
             QByteArray(8, '\x1F'),
             "abcdefgh",
             blanks8,
             {}},
            {"UserID", blanks9, "ZZZZZZZZZ", "TECH00042", "\tTECH0004", "ZZZZZZZZ[", blanks9, {}},
            {"Dilution", "00.00", "99.99", "10.00", "-1.00", "A1.00", "01.00", wire("3f800000")},
            {"HighGas", "0000", "9999", "0500", "+500", "Z500", "0000", wire("00000000")},
            {"LowGas", "0000", "9999", "0050", "+050", "a050", "0000", wire("00000000")},
            {"Value0", "00.00", "99.99", "00.53", "-1.00", "X1.00", "01.00", wire("3f800000")},
            {"Value19", "00.00", "99.99", "10.00", " 1.00", "X1.00", "01.00", wire("3f800000")},
        };
        for (const Row &row : rows) {
            // A null repairWire marks an identifier, which has no wire form to expect. Four zero
            // bytes are not null, so HighGas and LowGas still get their wire form checked.
            const QByteArray stays = row.repairWire.isNull() ? QByteArray() : Untouched;
            const auto add = [&](const char *what, const QByteArray &text, const QByteArray &to,
                                 const QByteArray &wireBytes) {
                QTest::addRow("%s %s", row.field, what)
                    << QByteArray(row.field) << text << to << wireBytes;
            };
            // Five cases from each of the 13 rows, 65 in all. A text exactly on a bound counts as
            // inside and must stay.
            add("inside", row.inside, row.inside, stays);
            add("on lower bound", row.lower, row.lower, stays);
            add("on upper bound", row.upper, row.upper, stays);
            add("below", row.below, row.repair, row.repairWire);
            add("above", row.above, row.repair, row.repairWire);
        }
    }
    void repairsWhatSortsOutsideItsBounds() {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expectedText);
        QFETCH(QByteArray, expectedWire);
        Setupdef defs = validDefaults();
        // The text goes in with a wire form that does not belong to it, so the result shows
        // whether the field was rewritten.
        put(setting(defs, field), text, Untouched);
        Setupdef expected = validDefaults();
        put(setting(expected, field), expectedText, expectedWire);

        ValidateSetup(defs);
        // Only this setting may change, and only as expected.
        QCOMPARE(everything(defs).toHex(), everything(expected).toHex());
    }

    // A record that never held anything: zero bytes sort below every bound.
    void repairsZeroByteFields() {
        Setupdef defs;
        ValidateSetup(defs);

        SetupRecord expected;
        expected.LogInterval.assign("00:00");
        expected.LogIntervalWire.assign(wire("00000000"));
        expected.TWAInterval.assign("1:00");
        expected.TWAIntervalWire.assign(wire("42700000"));
        expected.RecorderRange.assign("0100");
        expected.RecorderRangeWire.assign(wire("42c80000"));
        expected.Average.assign("0:01");
        expected.AverageWire.assign(wire("3f800000"));
        expected.PeakAlarm.assign("0010");
        expected.PeakAlarmWire.assign(wire("41200000"));
        expected.StelAlarm.assign("0001");
        expected.StelAlarmWire.assign(wire("3f800000"));
        // An identifier is repaired to blanks. Assigning an empty text fills the field with them,
        // so this is not the same as leaving its zero bytes.
        expected.InstID.assign("");
        expected.UserID.assign("");
        expected.Dilution.assign("01.00");
        expected.DilutionWire.assign(wire("3f800000"));
        // No wire form is set for the two gas settings: a repaired 0000 has the wire form
        // 00000000, the same four zero bytes the new record already holds.
        expected.HighGas.assign("0000");
        expected.LowGas.assign("0000");
        QCOMPARE(encodeSetupRecord(defs.Setup).toHex(), encodeSetupRecord(expected).toHex());
        // Goes through the whole table, since the rows above try only entries 0 and 19.
        for (const RFEntry &entry : defs.RFTable) {
            QCOMPARE(entry.Name.text(), QByteArray(12, '\0')); // names are not checked
            QCOMPARE(entry.Value.text(), QByteArray("01.00"));
            QCOMPARE(entry.ValueWire.text().toHex(), wire("3f800000").toHex());
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsValidation)
#include "tst_settings_validation.moc"
