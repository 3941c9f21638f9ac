// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_setup.h"
#include "memory_settings_store.h"
#include "setup_codec.h"
#include "setup_fixture.h"

#include <QTest>

namespace {
// The built-in defaults, written out field by field.
SetupRecord builtInDefaults() {
    // Separators are not set here, so they keep what a new SetupRecord holds. A comparison with a
    // freshly made Setupdef therefore matches, while a test that starts from other separators has
    // to copy them in first.
    SetupRecord r;
    r.MaxHold = 1;
    r.AutoLog = 0;
    r.TWA = 0;
    r.LogInterval.assign("01:00");
    // The hex digits are an IEEE 754 single, high byte first: 42700000 has exponent 132 - 127 = 5
    // and mantissa 1.875, and 1.875 * 32 = 60.
    r.LogIntervalWire.assign(wire("42700000")); // 60 s
    r.TWAInterval.assign("0:01");
    r.TWAIntervalWire.assign(wire("3f800000")); // 1 min
    r.RecorderRange.assign("1000");
    r.RecorderRangeWire.assign(wire("447a0000"));
    // The same text and wire form as TWAInterval, but in another unit: this field is minutes and
    // seconds sent as seconds, that one hours and minutes sent as minutes.
    r.Average.assign("0:01");
    r.AverageWire.assign(wire("3f800000")); // 1 s
    r.PeakAlarm.assign("0100");
    r.PeakAlarmWire.assign(wire("42c80000"));
    r.StelAlarm.assign("0100");
    r.StelAlarmWire.assign(wire("42c80000"));
    r.BackLight = 1;
    r.Speaker = 0;
    r.EditMode = 1;
    r.PPMMode = 1;
    r.European = 0;
    r.DLFormat = 1;
    r.RFIndex = 0;
    // The two identifiers are plain text and have no wire form to keep in step.
    r.InstID.assign("00000000");
    r.UserID.assign("000000000");
    r.DilutionControl = 0;
    r.Dilution.assign("01.00");
    r.DilutionWire.assign(wire("3f800000"));
    r.LowGas.assign("0000");
    r.LowGasWire.assign(wire("00000000"));
    r.HighGas.assign("0000");
    r.HighGasWire.assign(wire("00000000"));
    r.LampEV = 1;
    return r;
}

// Builds an expected table entry. The number is given twice, as text and as hex, so the test does
// not lean on the conversion it is checking. The separators stay as a new RFEntry has them.
RFEntry factor(const char *name, const char *value, const char *wireHex) {
    RFEntry entry;
    entry.Name.assign(name);
    entry.Value.assign(value);
    entry.ValueWire.assign(wire(wireHex));
    return entry;
}

void storeDefault(MemorySettingsStore &store, const char *name, const char *text) {
    store.write(QStringLiteral("QXLink"), QStringLiteral("Defaults"), QLatin1String(name),
                QLatin1String(text));
}
} // namespace

// Runs Fill_Default_Setup on an in-memory store and compares the whole result with
// builtInDefaults(), changed only where a test stored something. A setting that changes by mistake
// therefore fails a test even if that test is about another one.
class TestSettingsDefaults : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreGivesTheBuiltInTable() {
        MemorySettingsStore store;
        Setupdef defs;
        Fill_Default_Setup(store, defs);
        // Compared as the hex of the encoded record, so one check covers all encoded fields and a
        // failure prints the bytes.
        QCOMPARE(encodeSetupRecord(defs.Setup).toHex(),
                 encodeSetupRecord(builtInDefaults()).toHex());
        QCOMPARE(defs.RFTable[0], factor("DEFAULT", "01.00", "3f800000"));
        // Starts at 1 because entry 0 has a name of its own, DEFAULT.
        for (int i = 1; i < RFEntryCount; ++i)
            QCOMPARE(defs.RFTable[i], factor("STANDARD", "01.00", "3f800000"));
    }

    void storedValuesReplaceTheDefaults() {
        MemorySettingsStore store;
        // Names written in other letter cases are the same names.
        store.write("qxlink", "DEFAULTS", "LOGINTERVAL", "1:30");
        // Two characters for a field of four: the text is expected back padded with blanks, and
        // its wire form is 50.
        store.write("QXLINK", "defaults", "peakalarm", "50");
        storeDefault(store, "StelAlarm", "ab");
        storeDefault(store, "InstID", "ABCDEFGHIJ");
        storeDefault(store, "UserID", "SAM");
        storeDefault(store, "Average", "2:30");
        storeDefault(store, "TWAInterval", "8:00");
        storeDefault(store, "MaxHold", "0");
        storeDefault(store, "DilutionControl", "1");
        // The largest number a byte setting can hold.
        storeDefault(store, "RFIndex", "255");
        // Stored on purpose without effect: entry 0 must still be called DEFAULT at the end of
        // this test.
        store.write("QXLink", "rf_defaults", "NAME0", "BENZENE");
        // Twenty characters for a name field of twelve, so TOLUENE-HEAV is what remains.
        store.write("QXLink", "RF_Defaults", "Name7", "TOLUENE-HEAVY-VAPOUR");
        store.write("QXLink", "RF_Defaults", "value7", "00.53");
        Setupdef defs;
        Fill_Default_Setup(store, defs);

        // Starting from the built-in record also checks that settings missing from the store, such
        // as BackLight, still get their defaults.
        SetupRecord expected = builtInDefaults();
        expected.LogInterval.assign("1:30 ");
        // The wire form is taken from fixed places of mm:ss. In "1:30 " places 0 and 1 hold "1:",
        // place 2 is skipped and places 3 and 4 hold "0 ", which makes 1 minute and 0 seconds.
        expected.LogIntervalWire.assign(wire("42700000")); // "1:" and "0 " give 60 s
        expected.PeakAlarm.assign("50  ");
        expected.PeakAlarmWire.assign(wire("42480000"));
        expected.StelAlarm.assign("ab  "); // kept as stored, no number in it
        expected.StelAlarmWire.assign(wire("00000000"));
        expected.InstID.assign("ABCDEFGH");
        expected.UserID.assign("SAM      ");
        expected.Average.assign("2:30");
        // 2 * 60 + 30 = 150.
        expected.AverageWire.assign(wire("43160000")); // 150 s
        expected.TWAInterval.assign("8:00");
        expected.TWAIntervalWire.assign(wire("43f00000")); // 480 min
        expected.MaxHold = 0;
        expected.DilutionControl = 1;
        expected.RFIndex = 255;
        QCOMPARE(encodeSetupRecord(defs.Setup).toHex(), encodeSetupRecord(expected).toHex());
        QCOMPARE(defs.RFTable[0], factor("DEFAULT", "01.00", "3f800000"));
        QCOMPARE(defs.RFTable[7], factor("TOLUENE-HEAV", "00.53", "3f07ae14"));
    }

    void byteSettingOutsideZeroTo255TakesItsDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("maxHold");
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("largest") << "255" << 255;
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("leading zeros") << "007" << 7;
        // Out of range means the default, not the nearest bound and not the low byte: 256 cut to a
        // byte would give 0, and 300 would give 44.
        QTest::newRow("too large") << "256" << 1;
        QTest::newRow("far too large") << "300" << 1;
        QTest::newRow("negative") << "-1" << 1;
        QTest::newRow("fraction") << "1.5" << 1;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("digits then letters") << "2x" << 1;
        // An empty text counts as no number, so it gives the default 1 and not 0.
        QTest::newRow("empty") << "" << 1;
    }
    void byteSettingOutsideZeroTo255TakesItsDefault() {
        QFETCH(QString, stored);
        QFETCH(int, maxHold);
        MemorySettingsStore store;
        store.write("QXLink", "Defaults", "MaxHold", stored);
        Setupdef defs;
        Fill_Default_Setup(store, defs);
        QCOMPARE(int(defs.Setup.MaxHold), maxHold);
    }

    void leavesSeparatorsAndTheEditorsTableAlone() {
        Setupdef defs;
        // Starts from a filled record, so a setting that the fill skipped would keep its old value
        // and show up in the comparison.
        defs.Setup = decodeSetupRecord(handMadeRecord()); // as after a retrieval
        for (RFEntry &entry : defs.RFTable) {
            // Two different values, so separators that were swapped would be noticed as well as
            // ones that were overwritten.
            entry.NameSep = 0xB1;
            entry.ValueSep = 0xB2;
        }
        defs.RFTableEdit[3] = factor("EDITED", "02.00", "40000000");
        // A copy taken before the call, since the fill works on defs in place.
        const RFTableArray editorsTable = defs.RFTableEdit;

        Fill_Default_Setup(MemorySettingsStore(), defs);

        SetupRecord expected = builtInDefaults();
        // Decoded a second time because defs.Setup has been filled by now. Only the separators are
        // taken from it; the other fields must be the built-in ones.
        const SetupRecord retrieved = decodeSetupRecord(handMadeRecord());
        expected.PeakAlarmSep = retrieved.PeakAlarmSep;
        expected.StelAlarmSep = retrieved.StelAlarmSep;
        expected.RecorderRangeSep = retrieved.RecorderRangeSep;
        expected.AverageSep = retrieved.AverageSep;
        expected.LogIntervalSep = retrieved.LogIntervalSep;
        expected.TWAIntervalSep = retrieved.TWAIntervalSep;
        expected.LowGasSep = retrieved.LowGasSep;
        expected.HighGasSep = retrieved.HighGasSep;
        expected.InstIDSep = retrieved.InstIDSep;
        expected.UserIDSep = retrieved.UserIDSep;
        expected.DilutionSep = retrieved.DilutionSep;
        QCOMPARE(encodeSetupRecord(defs.Setup).toHex(), encodeSetupRecord(expected).toHex());
        for (const RFEntry &entry : defs.RFTable) {
            QCOMPARE(entry.NameSep, quint8(0xB1));
            QCOMPARE(entry.ValueSep, quint8(0xB2));
        }
        QVERIFY(defs.RFTableEdit == editorsTable);
    }
};

QTEST_GUILESS_MAIN(TestSettingsDefaults)
#include "tst_settings_defaults.moc"
