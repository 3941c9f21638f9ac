// SPDX-License-Identifier: GPL-3.0-or-later
// Settings and RF tables from outside the meter, checked before they can
// reach it: what QXLink itself writes passes, a flipped bit, a field its
// dialog would not take and another file's bytes each name what is wrong.
#include "outside_block_check.h"
#include "rf_table_codec.h"
#include "setup_codec.h"
#include "setup_fixture.h"

#include <QTest>

namespace {
// A meter's record with its factor index at the table's last entry.
QByteArray cleanRecord() {
    QByteArray record = meterRecord();
    record[83] = 19;
    return record;
}

SetupRecord recordOf(const QByteArray &bytes) {
    SetupRecord setup;
    applySettingsBlock(setup, QByteArrayView(bytes).first(SettingsBlockBytes));
    setup.DilutionControl = quint8(bytes[SettingsBlockBytes]);
    return setup;
}

RFTableArray cleanTable() {
    RFTableArray table;
    for (int i = 0; i < RFEntryCount; ++i) {
        table[i].Name.assign(i == 0 ? "DEFAULT" : i == 7 ? "ISOBUTYLENE" : "STANDARD");
        setRFValue(table[i], i == 7 ? "00.53" : "01.00");
    }
    return table;
}

// The start of a text file, as a file chosen by mistake holds.
const QByteArray TextFile = "# Network services, Internet style\n#\n# Updated from "
                            "https://www.iana.org/assignments/service-names-port-numbers\n"
                            "tcpmux\t\t1/tcp\t\t\t\t# TCP port service multiplexer\necho\t\t7/tcp\n"
                            "echo\t\t7/udp\ndiscard\t\t9/tcp\t\tsink null\n";
} // namespace

class TestOutsideBlockCheck : public QObject {
    Q_OBJECT

private slots:
    // Each row changes the clean record at one offset; the problems name
    // the setting and what is wrong with it.
    void settings_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("as written") << 0 << QByteArray() << QStringList{};
        QTest::newRow("a default's spelling") // "50  " and its value 50, as the defaults give it
            << 3 << QByteArray("50  \xA1\x42\x48\x00\x00", 9) << QStringList{};
        QTest::newRow("flipped bit in a text") // "0123" -> "0923", its value still 123
            << 4 << QByteArray("9") << QStringList{"Peak Alarm: its text and its value disagree"};
        QTest::newRow("flipped bit in a value")
            << 20 << QByteArray("\x01", 1)
            << QStringList{"STEL Alarm: its text and its value disagree"};
        QTest::newRow("letter in a number")
            << 21 << QByteArray("2O00")
            << QStringList{"Recorder Range: holds characters its dialog does not take"};
        QTest::newRow("time out of its range") // ":0:15" sorts above "99:99"
            << 39 << QByteArray(":0") << QStringList{"Auto Log Interval (mm:ss): out of its range"};
        QTest::newRow("identifier its dialog would not take")
            << 84 << QByteArray("_SERVICE")
            << QStringList{"Instrument ID: holds characters its dialog does not take"};
        QTest::newRow("lower case identifier")
            << 93 << QByteArray("tech00042")
            << QStringList{"User ID: holds characters its dialog does not take"};
        QTest::newRow("switch neither on nor off")
            << 0 << QByteArray("\x02", 1) << QStringList{"Max Hold: neither on nor off"};
        QTest::newRow("factor index past the table")
            << 83 << QByteArray("\x73", 1)
            << QStringList{"Response factor index: past the table's end"};
        QTest::newRow("dilution switch of a file")
            << 113 << QByteArray("\x0C", 1) << QStringList{"Dilution: neither on nor off"};
    }
    void settings() {
        QFETCH(int, at);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QByteArray record = cleanRecord();
        record.replace(at, bytes.size(), bytes);
        QStringList problems = settingsProblems(recordOf(record), ShownPart::Record);
        // Each line ends with the field's bytes as they stand, for the user to see.
        for (QString &problem : problems) {
            QVERIFY2(problem.endsWith(u')'), qPrintable(problem));
            problem.truncate(problem.lastIndexOf(QStringLiteral(" (")));
        }
        QCOMPARE(problems, expected);
    }

    // The block the meter exchanges has no dilution switch to check.
    void blockLeavesTheFilesOwnSwitchAlone() {
        QByteArray record = cleanRecord();
        record[113] = 12;
        QVERIFY(settingsProblems(recordOf(record), ShownPart::Block).isEmpty());
    }

    void textFileIsNoSettingsFile() {
        const QStringList problems =
            settingsProblems(recordOf(TextFile.first(SetupRecordBytes)), ShownPart::Record);
        QVERIFY2(problems.size() >= 10, qPrintable(problems.join(u'\n')));
        QVERIFY(problems.join(u'\n').contains(QStringLiteral("Instrument ID")));
    }

    void rfTables_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as written") << -1 << QByteArray() << QByteArray() << QString();
        QTest::newRow("first entry renamed")
            << 0 << QByteArray("STANDARD") << QByteArray()
            << R"(entry 1 "STANDARD", factor "01.00": the first entry is always DEFAULT)";
        QTest::newRow("control character in a name")
            << 3 << QByteArray("BENZ\x01NE") << QByteArray()
            << R"(entry 4 "BENZ\x01NE", factor "01.00": the name is not plain text)";
        QTest::newRow("factor of letters")
            << 5 << QByteArray() << QByteArray("ab.cd")
            << R"(entry 6 "STANDARD", factor "ab.cd": the factor is not a number)";
        QTest::newRow("blank factor")
            << 5 << QByteArray() << QByteArray("     ")
            << R"(entry 6 "STANDARD", factor "     ": the factor is not a number)";
        QTest::newRow("flipped bit in a factor") // "00.53" -> "00.73", its value still 0.53
            << 7 << QByteArray() << QByteArray("00.73")
            << R"(entry 8 "ISOBUTYLENE", factor "00.73": its text and its value disagree)";
    }
    void rfTables() {
        QFETCH(int, entry);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        RFTableArray table = cleanTable();
        if (!name.isEmpty())
            table[entry].Name.assign(name);
        if (!value.isEmpty())
            table[entry].Value.assign(value); // the value's 4 bytes stay as they were
        QCOMPARE(rfTableProblems(table).join(u'\n'), expected);
    }

    void textFileIsNoRFTable() {
        const QByteArray text = TextFile.repeated(3).first(RFTableBytes);
        QVERIFY(rfTableProblems(decodeRFTable(text)).size() >= 10);
    }
};

QTEST_GUILESS_MAIN(TestOutsideBlockCheck)
#include "tst_outside_block_check.moc"
