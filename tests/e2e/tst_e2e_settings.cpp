// SPDX-License-Identifier: GPL-3.0-or-later
#include "real_line.h"
#include "rf_table_codec.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "stored_events.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Settings to and from the simulator over the real serial path.
class TestE2eSettings : public QObject {
    Q_OBJECT

    static QByteArray readFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void retrieveThenTransmitGivesTheMeterItsOwnBlock();
    void aFlippedBitIsReadAgain_data();
    void aFlippedBitIsReadAgain();
};

void TestE2eSettings::retrieveThenTransmitGivesTheMeterItsOwnBlock() {
    // The meter's block: a different value in every field, separators the
    // program never sets included, and every text in range.
    const QByteArray block = handMadeBlock();
    QTemporaryDir state;
    QFile file(state.filePath("settings.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(block) == block.size());
    file.close();

    RealLine line;
    QVERIFY(line.start({"--state", state.path(), "--baud", "2400"}));
    line.form->findChild<QAction *>("mnuCommSetupBR2")->trigger();
    line.form->Connect_Communication();
    QVERIFY(line.form->Connected());

    line.form->findChild<QPushButton *>("btn_Retrieve")->click();
    QCOMPARE(line.form->statusLine().text(), QStringLiteral("Settings retrieved successfully."));
    QCOMPARE(encodeSettingsBlock(line.form->setupdef().Setup), block);
    QVERIFY(QFile::remove(state.filePath("settings.bin")));

    line.form->findChild<QPushButton *>("btn_Apply")->click();
    QCOMPARE(line.form->statusLine().text(), QStringLiteral("Transfer of settings complete."));
    // The meter writes its state once the whole block is in.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(state.filePath("settings.bin")), block, 5000);
}

// The simulator flips one bit of a block once (a damaged read) or every time
// (a meter that holds it so): the first is refused after the second read, the
// second taken with the value named, on the status line and in the record.
void TestE2eSettings::aFlippedBitIsReadAgain_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("recorded"); // the note; empty: nothing recorded
    const QString named = QStringLiteral(
        "The 740QX sent the same twice, but these values disagree with their texts: ");
    // Byte 4: the hand-made PeakAlarm "0123" reads "0023"; byte 62: the
    // factory table's BENZENE factor "00.53" reads "00.43".
    QTest::newRow("settings, once")
        << "flip-once=4"
        << "btn_Retrieve"
        << "Problem... the settings read from the 740QX differ between two reads — check the cable."
        << QString();
    QTest::newRow("settings, every time")
        << "flip=4"
        << "btn_Retrieve"
        << "Settings retrieved successfully. " + named + "PeakAlarm." << named + "PeakAlarm.";
    QTest::newRow("RF table, once")
        << "flip-once=62"
        << "btn_Get"
        << "Problem... the RF table read from the 740QX differs between two reads — check the "
           "cable."
        << QString();
    QTest::newRow("RF table, every time")
        << "flip=62"
        << "btn_Get"
        << "RF table retrieved successfully. " + named + "entry 3 (BENZENE)."
        << named + "entry 3 (BENZENE).";
}

void TestE2eSettings::aFlippedBitIsReadAgain() {
    QFETCH(QString, fault);
    QFETCH(QString, button);
    QFETCH(QString, status);
    QFETCH(QString, recorded);
    QTemporaryDir state;
    QFile file(state.filePath("settings.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(handMadeBlock()) == 113);
    file.close();
    RealLine line;
    QVERIFY(line.start({"--state", state.path(), "--fault", fault}));
    Setupdef &defs = line.form->setupdef();
    line.form->Connect_Communication();
    QVERIFY(line.form->Connected());
    const QByteArray settings = encodeSettingsBlock(defs.Setup);
    const QByteArray table = encodeRFTable(defs.RFTable);

    line.form->findChild<QPushButton *>(button)->click();
    QCOMPARE(line.form->statusLine().text(), status);
    const bool taken = !recorded.isEmpty();
    const QList<RecordEvent> events = storedEvents(line.form->records(), defs.Setup.InstID.text());
    QCOMPARE(events.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(events[0].path, recorded);
    if (button == u"btn_Retrieve") {
        QByteArray flipped = handMadeBlock();
        flipped[4] = '0';
        QCOMPARE(encodeSettingsBlock(defs.Setup).toHex(), (taken ? flipped : settings).toHex());
    } else {
        QCOMPARE(encodeSettingsBlock(defs.Setup), settings);
        if (taken)
            QCOMPARE(defs.RFTable[2].Value.text(), QByteArray("00.43"));
        else
            QCOMPARE(encodeRFTable(defs.RFTable), table);
    }
}

QTEST_MAIN(TestE2eSettings)
#include "tst_e2e_settings.moc"
