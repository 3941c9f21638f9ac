// SPDX-License-Identifier: GPL-3.0-or-later
// A PC without Qt's SQL drivers (the packages libqt6sql6-sqlite and
// libqt6sql6-psql are separate): the records message names the package,
// events wait in the local queue file, and nothing is tried again in a loop.
#include "records_journal.h"
#include "records_store.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int RetryMs = 50;

RecordEvent someEvent() {
    SetupRecord setup;
    setup.InstID.assign("QX740A01");
    return newRecordEvent(EventKind::MemoryReset, setup, QStringLiteral("Com1"), 9600);
}
} // namespace

class TestRecordsNoDriver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
        QVERIFY(!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")));
    }

    void missingDriverIsNamedAndEventsAreQueued_data() {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("named");
        QTest::newRow("local file") << false
                                    << "the SQLite driver for Qt is not installed: install "
                                       "libqt6sql6-sqlite";
        QTest::newRow("team server") << true
                                     << "the PostgreSQL driver for Qt is not installed: install "
                                        "libqt6sql6-psql";
    }
    void missingDriverIsNamedAndEventsAreQueued() {
        QFETCH(bool, postgres);
        QFETCH(QString, named);
        QTemporaryDir temp;
        RecordsLocation location = localRecordsLocation(temp.path());
        if (postgres) {
            location.kind = RecordsLocation::Kind::PostgreSQL;
            location.host = QStringLiteral("db.lab");
            location.user = QStringLiteral("tech");
            location.database = QStringLiteral("qxlink");
        }
        const RecordEvent first = someEvent(), second = someEvent();
        RecordsStore store(location, RetryMs);
        QSignalSpy unavailable(&store, &RecordsStore::unavailable);
        QSignalSpy restored(&store, &RecordsStore::restored);
        store.record(first);
        store.record(second);
        store.sync().waitForFinished();
        QTRY_COMPARE(unavailable.count(), 1);
        const QString message = unavailable.first().first().toString();
        QVERIFY2(message.contains(named), qPrintable(message));
        QVERIFY2(message.contains(location.queuePath), qPrintable(message));

        // In the queue file, not in memory: quitting finds nothing left to keep.
        QCOMPARE(RecordsJournal(location.queuePath).read().value,
                 (QList<RecordEvent>{first, second}));
        QCOMPARE(store.keepPending(QDeadlineTimer(0)), std::nullopt);
        // Not tried again: the driver does not appear by itself.
        QTest::qWait(5 * RetryMs);
        QCOMPARE(unavailable.count(), 1);
        QCOMPARE(restored.count(), 0);
        QVERIFY(!QFile::exists(location.sqlitePath));
    }
};

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // No plugin folder: Qt finds no SQL driver, as on a PC without their packages.
    QCoreApplication::setLibraryPaths({});
    TestRecordsNoDriver test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records_no_driver.moc"
