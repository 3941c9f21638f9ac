#include "default_setup.h"
#include "real_line.h"
#include "setup_codec.h"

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
};

void TestE2eSettings::retrieveThenTransmitGivesTheMeterItsOwnBlock() {
    // The meter's block: valid settings with separators the program never sets.
    Setupdef defs;
    Fill_Default_Setup(MemorySettingsStore(), defs);
    SetupRecord &meter = defs.Setup;
    meter.PeakAlarm.assign("0350");
    meter.PeakAlarmSep = 0x11;
    meter.StelAlarmSep = 0x22;
    meter.RecorderRangeSep = 0x33;
    meter.AverageSep = 0x44;
    meter.LogIntervalSep = 0x55;
    meter.TWAIntervalSep = 0x66;
    meter.LowGasSep = 0x77;
    meter.HighGasSep = 0x88;
    meter.InstIDSep = 0x99;
    meter.UserIDSep = 0xAA;
    meter.DilutionSep = 0xBB;
    const QByteArray block = encodeSettingsBlock(meter);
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
    QCOMPARE(line.form->setupdef().Setup.PeakAlarm.text(), QByteArray("0350"));
    QVERIFY(QFile::remove(state.filePath("settings.bin")));

    line.form->findChild<QPushButton *>("btn_Apply")->click();
    QCOMPARE(line.form->statusLine().text(), QStringLiteral("Transfer of settings complete."));
    // The meter writes its state once the whole block is in.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(state.filePath("settings.bin")), block, 5000);
}

QTEST_MAIN(TestE2eSettings)
#include "tst_e2e_settings.moc"
