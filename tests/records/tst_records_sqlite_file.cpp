// SPDX-License-Identifier: GPL-3.0-or-later
// The local records file: created private, and a file that is not ours is
// reported and left alone while events wait in the local queue.
#include "await_future.h"
#include "records_journal.h"
#include "records_store.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
constexpr int RetryMs = 100;

mode_t modeOf(const QString &path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

RecordEvent someEvent(int second) {
    SetupRecord setup;
    setup.InstID.assign("QX740A01");
    RecordEvent event = newRecordEvent(EventKind::MemoryReset, setup, QStringLiteral("Com1"), 9600);
    event.at = event.at.addSecs(second);
    return event;
}

// A store on `location` that has been given two events, with its reports.
struct TwoEvents {
    explicit TwoEvents(const RecordsLocation &location) : store(location, RetryMs) {
        store.record(first);
        store.record(second);
        store.sync().waitForFinished();
    }
    RecordsStore store;
    QSignalSpy unavailable{&store, &RecordsStore::unavailable};
    QSignalSpy restored{&store, &RecordsStore::restored};
    const RecordEvent first = someEvent(0);
    const RecordEvent second = someEvent(1);
};

// Runs `statements` on a new SQLite file at `path`.
void makeSQLite(const QString &path, const QStringList &statements) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &statement : statements)
            QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

qint64 queuedCount(const QString &queuePath) {
    const auto queued = RecordsJournal(queuePath).read();
    return queued.ok() ? queued.value.size() : -1;
}

QByteArray contents(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

class TestRecordsSQLiteFile : public QObject {
    Q_OBJECT
private slots:
    void newFilesArePrivate() {
        QTemporaryDir temp;
        const RecordsLocation location = localRecordsLocation(temp.filePath("QXLink"));
        {
            RecordsStore store(location, RetryMs);
            store.record(someEvent(0));
            store.sync().waitForFinished();
        }
        QCOMPARE(modeOf(temp.filePath("QXLink")), mode_t(0700));
        QCOMPARE(modeOf(location.sqlitePath), mode_t(0600));

        // The queue, made when the records file cannot take events, is private too.
        QFile::remove(location.sqlitePath);
        QVERIFY(QFile::link("/dev/null/not-a-folder", location.sqlitePath));
        {
            RecordsStore store(location, RetryMs);
            store.record(someEvent(1));
            store.sync().waitForFinished();
        }
        QCOMPARE(queuedCount(location.queuePath), 1);
        QCOMPARE(modeOf(location.queuePath), mode_t(0600));
    }

    void queueThatFailsTooIsReportedAndEventsKept() {
        QTemporaryDir temp;
        const RecordsLocation location = localRecordsLocation(temp.path());
        QVERIFY(QFile::link("/dev/null/not-a-folder", location.sqlitePath));
        QVERIFY(QFile::link("/dev/null/not-a-folder", location.queuePath));
        TwoEvents run(location);
        auto &[store, unavailable, restored, first, second] = run;
        QTRY_COMPARE(unavailable.count(), 2);
        QVERIFY(unavailable.last().first().toString().contains(location.queuePath));

        QVERIFY(QFile::remove(location.sqlitePath));
        QTRY_COMPARE(restored.count(), 1);
        QCOMPARE(await(store.event(first.id)).value, first);
        QCOMPARE(await(store.event(second.id)).value, second);
    }

    void fileNotOursIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not SQLite") << "text";
        QTest::newRow("another program's SQLite") << "foreign";
        QTest::newRow("newer QXLink") << "newer";
        QTest::newRow("damaged SQLite") << "damaged";
    }
    void fileNotOursIsLeftAlone() {
        QFETCH(QString, kind);
        QTemporaryDir temp;
        const RecordsLocation location = localRecordsLocation(temp.path());
        if (kind == u"text") {
            QFile file(location.sqlitePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("id,when\n1,yesterday\n");
        } else if (kind == u"foreign") {
            makeSQLite(location.sqlitePath, {"CREATE TABLE contacts (name TEXT)",
                                             "INSERT INTO contacts VALUES ('Ada')"});
        } else if (kind == u"newer") {
            makeSQLite(location.sqlitePath, {"CREATE TABLE qxlink_schema (version INTEGER)",
                                             "INSERT INTO qxlink_schema VALUES (99)"});
        } else {
            QFile file(location.sqlitePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xEE'));
        }
        const QByteArray before = contents(location.sqlitePath);

        TwoEvents run(location);
        auto &[store, unavailable, restored, first, second] = run;
        QTRY_COMPARE(unavailable.count(), 1);
        QVERIFY2(unavailable.first().first().toString().contains(location.sqlitePath),
                 qPrintable(unavailable.first().first().toString()));
        QCOMPARE(queuedCount(location.queuePath), 2);
        // Retried a few times meanwhile, and still untouched.
        QTest::qWait(3 * RetryMs);
        QCOMPARE(contents(location.sqlitePath), before);
        QCOMPARE(unavailable.count(), 1);

        // Once the user moves it away, a new records file takes the queued events.
        QVERIFY(QFile::rename(location.sqlitePath, location.sqlitePath + ".moved"));
        QTRY_COMPARE(restored.count(), 1);
        QCOMPARE(await(store.event(first.id)).value, first);
        QCOMPARE(await(store.event(second.id)).value, second);
        QCOMPARE(queuedCount(location.queuePath), 0);
        QCOMPARE(contents(location.sqlitePath + ".moved"), before);
    }
};

QTEST_GUILESS_MAIN(TestRecordsSQLiteFile)
#include "tst_records_sqlite_file.moc"
