// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_setup.h"
#include "memory_settings_store.h"
#include "recording_host.h"
#include "rf_fixture.h"
#include "rf_table_codec.h"
#include "rf_transfer.h"
#include "sim_line.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray fileBytes(const QString &path) {
    // A file that is missing or can't be opened reads as empty, so a polling comparison simply
    // tries again until the meter has written it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The real serial path (QSerialPort, paced waits) to qx740-sim, whose RF table
// lives in `state`/rftable.bin.
struct SimTable : SimLine {
    QTemporaryDir state;
    RecordingHost host;
    Setupdef defs;

    QString tableFile() const { return state.filePath(QStringLiteral("rftable.bin")); }

    // The table must be on disk before the simulator starts on that directory. The size check
    // turns a partial write into a failed start.
    bool start(const QByteArray &meterTable) {
        QFile file(tableFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(meterTable) != meterTable.size())
            return false;
        // Closing flushes what QFile still buffers; the simulator could otherwise find a short
        // table.
        file.close();
        return open({QStringLiteral("--state"), state.path()});
    }
};

const QString Transmitted = QStringLiteral(" Transmitting RF table data.... finished.");
} // namespace

class TestRFTableEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void meterGetsBackTheTableItSent() {
        SimTable line;
        QVERIFY(line.start(agreeingBlock()));

        Retrieve_RFtable(line.exchange, line.host, line.defs);
        QCOMPARE(line.host.statusLine, QStringLiteral("RF table retrieved successfully."));
        QCOMPARE(encodeRFTable(line.defs.RFTable), agreeingBlock());

        // The old file already holds the bytes expected below, so without removing it the
        // comparison would pass even if nothing were sent.
        QVERIFY(QFile::remove(line.tableFile()));
        Transmit_RFtable(line.exchange, line.host, line.defs);
        QCOMPARE(line.host.statusLine, Transmitted);
        // The meter stores the table once the whole block is in.
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(line.tableFile()), agreeingBlock(), 5000);
    }

    void defaultTableReachesTheMeterWithZeroSeparators() {
        SimTable line;
        // The meter starts with a table unlike the default one, so the final comparison can't be
        // met by the starting file.
        QVERIFY(line.start(distinctBlock()));
        Fill_Default_Setup(MemorySettingsStore(), line.defs);

        Transmit_RFtable(line.exchange, line.host, line.defs);

        QCOMPARE(line.host.statusLine, Transmitted);
        // The explicit length keeps the zero bytes, at which a plain literal would end: 5 of text,
        // a zero separator, then 1.0 as a big-endian float, 3F 80 00 00.
        const QByteArray one("01.00\0\x3F\x80\0\0", 10);
        QByteArray expected = QByteArray("DEFAULT     \0", 13) + one;
        for (int i = 1; i < RFEntryCount; ++i)
            expected += QByteArray("STANDARD    \0", 13) + one;
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(line.tableFile()), expected, 5000);
    }
};

QTEST_GUILESS_MAIN(TestRFTableEndToEnd)
#include "tst_rftable_e2e.moc"
