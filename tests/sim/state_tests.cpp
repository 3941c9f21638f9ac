// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "factory_blocks.h"
#include "meter_fixture.h"
#include "state_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qx740sim;

namespace {

// Checks how the meter's blocks are loaded from and saved to files in a folder. Each test works in
// its own temporary directory, where this helper plants files for the store to find. Loading is
// judged by what the meter then answers to commands, saving by the bytes and file names left on
// disk.
void writeFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

} // namespace

void TestSim::stateFilesLoad() {
    QTemporaryDir dir;
    const StateStore store(dir.path().toStdString());
    MeterFixture meter;
    std::string error;
    // Absent files are no error: load() succeeds and leaves the model as it was.
    QVERIFY(store.load(meter.model, error)); // no files yet: factory blocks stay
    QCOMPARE(meter.send("S"), QByteArray::fromStdString(factorySettingsBlock()));

    const QByteArray table = everyByteValue(460);
    writeFile(dir.filePath("rftable.bin"), table);
    QVERIFY(store.load(meter.model, error));
    QCOMPARE(meter.send("F"), table);

    // A settings file cut short is refused whole, and the message names it.
    writeFile(dir.filePath("settings.bin"), everyByteValue(112));
    // 112 bytes is one short of the 113 a settings block takes, and the meter must go on answering
    // with the factory block.
    QVERIFY(!store.load(meter.model, error));
    QVERIFY2(QString::fromStdString(error).contains("settings.bin"), error.c_str());
    QCOMPARE(meter.send("S"), QByteArray::fromStdString(factorySettingsBlock()));
}

void TestSim::stateFilesSave() {
    QTemporaryDir dir;
    const StateStore store(dir.path().toStdString());
    std::string error;
    const QByteArray block = everyByteValue(113);
    // An older file of the same size is already there, so the save has to replace its contents.
    writeFile(dir.filePath("settings.bin"), QByteArray(113, 'x'));
    QVERIFY(store.save(BlockKind::Settings, block.toStdString(), error));
    // Saving the clock reports success yet writes nothing, as the directory listing below
    // confirms.
    QVERIFY(store.save(BlockKind::Clock, "301722311226", error));

    QFile saved(dir.filePath("settings.bin"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), block);
    // Only the block files are there: no temporary left over, no clock file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.bin"});

    // The parent folders do not exist, so the save must fail and name the file.
    const StateStore missing(dir.filePath("no/such/folder").toStdString());
    QVERIFY(!missing.save(BlockKind::RfTable, everyByteValue(460).toStdString(), error));
    QVERIFY2(QString::fromStdString(error).contains("rftable.bin"), error.c_str());
}
