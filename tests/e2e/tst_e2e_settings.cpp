// SPDX-License-Identifier: GPL-3.0-or-later
#include "real_line.h"
#include "setup_codec.h"
#include "setup_fixture.h"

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

QTEST_MAIN(TestE2eSettings)
#include "tst_e2e_settings.moc"
