// SPDX-License-Identifier: GPL-3.0-or-later
// What the History window's timeline says of each kind of event.
#include "history_rows.h"

#include <QTest>

class TestHistoryRows : public QObject {
    Q_OBJECT
private slots:
    void detailsSayWhatHappened_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("clockSent");
        QTest::addColumn<QByteArray>("clockRead");
        QTest::addColumn<int>("records"); // -1: none known
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("details");
        const auto clock = int(EventKind::ClockSet);
        QTest::newRow("clock set and read back")
            << clock << QByteArray("090514240927") << QByteArray("0924271050") << -1 << QString()
            << "set to 2027-09-24 14:05:09, read back 09/24/27 10:50";
        QTest::newRow("clock not read back")
            << clock << QByteArray("590023311299") << QByteArray() << -1 << QString()
            << "set to 2099-12-31 23:00:59, not read back";
        // A damaged or foreign database: shown as stored, not taken apart.
        QTest::newRow("clock texts of another form")
            << clock << QByteArray("0905142409") << QByteArray("NOPE") << -1 << QString()
            << "set to 0905142409, read back NOPE";
        QTest::newRow("log with its count") << int(EventKind::LogDownloaded) << QByteArray()
                                            << QByteArray() << 30 << QString() << "30 records";
        QTest::newRow("log without a count") << int(EventKind::LogDownloaded) << QByteArray()
                                             << QByteArray() << -1 << QString() << "";
        QTest::newRow("memory reset") << int(EventKind::MemoryReset) << QByteArray() << QByteArray()
                                      << -1 << QString() << "Logging memory cleared";
        for (const EventKind kind : {EventKind::RFTableFileLoaded, EventKind::RFTableFileSaved,
                                     EventKind::SettingsFileSaved})
            QTest::addRow("%s", qPrintable(eventKindName(kind)))
                << int(kind) << QByteArray() << QByteArray() << -1 << "/home/tech/gases.RFT"
                << "/home/tech/gases.RFT";
    }

    void detailsSayWhatHappened() {
        QFETCH(int, kind);
        QFETCH(QByteArray, clockSent);
        QFETCH(QByteArray, clockRead);
        QFETCH(int, records);
        QFETCH(QString, path);
        QFETCH(QString, details);
        RecordEvent event = newRecordEvent(EventKind(kind), SetupRecord(), "Com1", 2400);
        event.clockSent = clockSent;
        event.clockRead = clockRead;
        if (records >= 0)
            event.recordCount = records;
        event.path = path;
        const QStringList row = timelineRow(event);
        QCOMPARE(row.size(), 7);
        QCOMPARE(row[6], details);
    }
};

QTEST_MAIN(TestHistoryRows)
#include "tst_history_rows.moc"
