// SPDX-License-Identifier: GPL-3.0-or-later
// The local records file: created private, a file that is not ours is
// reported and left alone while events wait in the local queue, an older
// file is brought up to date, and a file deleted or replaced while the
// program runs never takes another event.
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
// Short, so that a store gets many retries within the five seconds a QTRY check waits by default.
constexpr int RetryMs = 100;

// Gives the permission bits, or 0 when the path cannot be looked up, so a missing file never
// passes for a private one. stat() follows links.
mode_t modeOf(const QString &path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

// The offset in seconds gives events made in the same instant distinct times, and so a fixed order
// by time.
RecordEvent someEvent(int second) {
    SetupRecord setup;
    setup.InstID.assign("QX740A01");
    RecordEvent event = newRecordEvent(EventKind::MemoryReset, setup, QStringLiteral("Com1"), 9600);
    event.at = event.at.addSecs(second);
    return event;
}

// A store on `location` that has been given two events, with its reports.
struct TwoEvents {
    // The body runs after the members below are set up, so the spies are already listening when
    // the first event is recorded. The sync returns once the store has dealt with both events;
    // signals may still arrive later, hence the QTRY checks in the tests.
    explicit TwoEvents(const RecordsLocation &location) : store(location, RetryMs) {
        store.record(first);
        store.record(second);
        store.sync().waitForFinished();
    }
    // Must stay the first member: members are built in this order and the spies need a live store.
    // The tests also unpack the struct by position, so a new or moved member changes what their
    // names refer to.
    RecordsStore store;
    QSignalSpy unavailable{&store, &RecordsStore::unavailable};
    QSignalSpy restored{&store, &RecordsStore::restored};
    const RecordEvent first = someEvent(0);
    const RecordEvent second = someEvent(1);
};

// Runs `statements` on a new SQLite file at `path`.
void makeSQLite(const QString &path, const QStringList &statements) {
    {
        // The inner block ends the life of the connection object before removeDatabase(), which Qt
        // requires: removing a connection still in use leaves it broken and prints a warning.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &statement : statements)
            QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

// Gives -1 for a queue that cannot be read, which keeps a failure apart from an empty or missing
// queue, counted as 0.
qint64 queuedCount(const QString &queuePath) {
    const auto queued = RecordsJournal(queuePath).read();
    return queued.ok() ? queued.value.size() : -1;
}

// Reads the ids straight from the file, past the store, oldest event first. A file that cannot be
// opened or lacks the table gives an empty list, which then fails the caller's comparison.
QList<QUuid> storedIds(const QString &path) {
    QList<QUuid> ids;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT id FROM qxlink_events ORDER BY at_utc")))
            while (query.next())
                ids << QUuid::fromString(query.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return ids;
}

// Replaces whatever the file held, and counts a short write as a failure.
bool saveText(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray contents(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

// The tests spoil the records path in some way, record events, and then check three places: the
// file at the path, the queue beside it and the signals. Two signals matter: unavailable, with a
// message for the user, and restored, once events reach a records file again.
class TestRecordsSQLiteFile : public QObject {
    Q_OBJECT
private slots:
    void newFilesArePrivate() {
        QTemporaryDir temp;
        const RecordsLocation location = localRecordsLocation(temp.filePath("QXLink"));
        {
            // The block closes the store before the modes are checked and before its file is
            // removed.
            RecordsStore store(location, RetryMs);
            store.record(someEvent(0));
            store.sync().waitForFinished();
        }
        QCOMPARE(modeOf(temp.filePath("QXLink")), mode_t(0700));
        QCOMPARE(modeOf(location.sqlitePath), mode_t(0600));

        // The queue, made when the records file cannot take events, is private too.
        QFile::remove(location.sqlitePath);
        // /dev/null is no folder, so a path below it can be neither opened nor created. The link
        // therefore blocks the records path, whatever rights the user running the test has.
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
        // With the queue path blocked the same way, the events have nowhere to go but the store's
        // memory.
        QVERIFY(QFile::link("/dev/null/not-a-folder", location.queuePath));
        TwoEvents run(location);
        auto &[store, unavailable, restored, first, second] = run;
        // One report for the records file and a second for the queue, whose path the last message
        // names.
        QTRY_COMPARE(unavailable.count(), 2);
        QVERIFY(unavailable.last().first().toString().contains(location.queuePath));

        // Removes the link itself, not its target. The queue link stays, so the events read back
        // below can only have been kept in memory until a retry found the path free.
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
            // A sound database, but with none of the tables a records file has.
            makeSQLite(location.sqlitePath, {"CREATE TABLE contacts (name TEXT)",
                                             "INSERT INTO contacts VALUES ('Ada')"});
        } else if (kind == u"newer") {
            // Has the schema table of a records file, with a version number far above that of the
            // older file in olderFileIsBroughtUpToDate.
            makeSQLite(location.sqlitePath, {"CREATE TABLE qxlink_schema (version INTEGER)",
                                             "INSERT INTO qxlink_schema VALUES (99)"});
        } else {
            QFile file(location.sqlitePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The 16 bytes that open a real SQLite file, then filler up to 4096 bytes: it passes a
            // look at the header and fails once the rest is read.
            file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xEE'));
        }
        // Taken before the store first sees the file, so even a change made while opening it would
        // show.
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
        // Retries that fail for the same reason must not report it again.
        QCOMPARE(unavailable.count(), 1);

        // Once the user moves it away, a new records file takes the queued events.
        QVERIFY(QFile::rename(location.sqlitePath, location.sqlitePath + ".moved"));
        // No call prompts this: the store's own retry has to find the path free, make a file and
        // move the queue into it.
        QTRY_COMPARE(restored.count(), 1);
        QCOMPARE(await(store.event(first.id)).value, first);
        QCOMPARE(await(store.event(second.id)).value, second);
        QCOMPARE(queuedCount(location.queuePath), 0);
        QCOMPARE(contents(location.sqlitePath + ".moved"), before);
    }

    // A file of the first schema, events and all: opened, it lists its meters
    // from a table built once from its events, and that table follows on.
    void olderFileIsBroughtUpToDate() {
        QTemporaryDir temp;
        const RecordsLocation location = localRecordsLocation(temp.path());
        QStringList statements{
            "CREATE TABLE qxlink_schema (version INTEGER NOT NULL)",
            "INSERT INTO qxlink_schema VALUES (1)",
            "CREATE TABLE qxlink_events (id TEXT PRIMARY KEY, at_utc TEXT NOT NULL, os_user TEXT, "
            "instrument_id BLOB, user_id BLOB, port TEXT, baud INTEGER, kind TEXT NOT NULL, "
            "payload BLOB, record_count INTEGER, path TEXT, clock_sent BLOB, clock_read BLOB)",
            "CREATE INDEX qxlink_events_by_instrument ON qxlink_events (instrument_id, at_utc)"};
        // Deliberately out of time order: the last row for QX740A01 is from 09:00, older than the
        // 09:30 one before it. Taking the last row as the newest would give the wrong time.
        const QList<std::pair<QByteArray, QString>> stored{
            {"QX740A01", "2026-12-15T08:00:00.000Z"},
            {"QX740A01", "2026-12-15T09:30:00.000Z"},
            {"QX000002", "2026-12-16T07:00:00.000Z"},
            {"QX740A01", "2026-12-15T09:00:00.000Z"}};
        // The cast matters because SQLite never treats a text and a blob as equal, so ids stored
        // as text would not match a search by bytes.
        for (const auto &[meter, at] : stored)
            statements << QStringLiteral("INSERT INTO qxlink_events (id, at_utc, instrument_id, "
                                         "kind) VALUES ('%1', '%2', CAST('%3' AS BLOB), "
                                         "'memory_reset')")
                              .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), at,
                                   QString::fromLatin1(meter));
        makeSQLite(location.sqlitePath, statements);

        RecordsStore store(location, RetryMs);
        const auto utc = [](const char *text) {
            return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
        };
        auto meters = await(store.instruments());
        QVERIFY2(meters.ok(), qPrintable(meters.error));
        // Newest meter first: QX000002 with one event on the 16th, then QX740A01 with three, the
        // latest at 09:30 on the 15th.
        QCOMPARE(meters.value,
                 (QList<InstrumentSummary>{{"QX000002", utc("2026-12-16T07:00:00.000Z"), 1},
                                           {"QX740A01", utc("2026-12-15T09:30:00.000Z"), 3}}));
        QCOMPARE(await(store.timeline("QX740A01")).value.size(), 3);

        RecordEvent later = someEvent(0);
        // Later than the stored rows, so the meter's count goes from 3 to 4 and it moves from
        // second place to first.
        later.at = utc("2026-12-17T10:00:00.000Z");
        store.record(later);
        // Asked without a sync in between, so the answer has to take in the event recorded just
        // before.
        meters = await(store.instruments());
        QCOMPARE(meters.value.first(), (InstrumentSummary{"QX740A01", later.at, 4}));
    }

    void fileDeletedOrReplacedMidRun_data() {
        QTest::addColumn<QString>("change");
        // True where the file at the path after the change may take events: a fresh one or another
        // records file.
        QTest::addColumn<bool>("ours");
        QTest::newRow("deleted") << "delete" << true;
        QTest::newRow("replaced by another records file") << "records" << true;
        QTest::newRow("replaced by a text file") << "text" << false;
    }
    // The event after the change goes to the file at the path (a new one
    // where the old was deleted) or, where that file is not ours, to the
    // queue: never into the file the store had open, whose write-ahead log
    // must not be laid over the file that took its place either.
    void fileDeletedOrReplacedMidRun() {
        QFETCH(QString, change);
        QFETCH(bool, ours);
        QTemporaryDir temp;
        const RecordsLocation location = localRecordsLocation(temp.filePath("run"));
        const RecordsLocation elsewhere = localRecordsLocation(temp.filePath("elsewhere"));
        const RecordEvent before = someEvent(0);
        const RecordEvent after = someEvent(1);
        const RecordEvent elsewhereEvent = someEvent(2);
        if (change == u"records") {
            // The block closes this store before its file is moved. There is no sync, so closing
            // has to bring the event into the file for the last check to find it.
            RecordsStore other(elsewhere, RetryMs);
            other.record(elsewhereEvent);
        }

        RecordsStore store(location, RetryMs);
        QSignalSpy unavailable(&store, &RecordsStore::unavailable);
        store.record(before);
        // Makes sure the file exists and has been used before it is taken away.
        store.sync().waitForFinished();
        // Removes only the name. The store may still hold the old file open, and a write there
        // would succeed and be lost, which is what the test guards against.
        QVERIFY(QFile::remove(location.sqlitePath));
        if (change == u"records")
            QVERIFY(QFile::rename(elsewhere.sqlitePath, location.sqlitePath));
        else if (change == u"text")
            QVERIFY(saveText(location.sqlitePath, "id,when\n1,yesterday\n"));

        store.record(after);
        store.sync().waitForFinished();
        // With 0 expected this passes at once, so the sync above is what gives the store time to
        // go wrong.
        QTRY_COMPARE(unavailable.count(), ours ? 0 : 1);
        QCOMPARE(queuedCount(location.queuePath), ours ? 0 : 1);
        if (ours) {
            // The event recorded before the change went with the deleted file, so it is not
            // expected; the comparison is exact and would show it.
            const QList<QUuid> expected = change == u"records"
                                              ? QList<QUuid>{after.id, elsewhereEvent.id}
                                              : QList<QUuid>{after.id};
            QList<QUuid> found = storedIds(location.sqlitePath);
            // Ids are random and come back in order of time, so both lists are sorted by id before
            // they are compared.
            std::sort(found.begin(), found.end());
            QList<QUuid> sortedExpected = expected;
            std::sort(sortedExpected.begin(), sortedExpected.end());
            QCOMPARE(found, sortedExpected);
        } else {
            QCOMPARE(contents(location.sqlitePath), QByteArray("id,when\n1,yesterday\n"));
        }
    }
};

// Qt's SQL drivers are plugins and need an application object, which this main creates without a
// GUI.
QTEST_GUILESS_MAIN(TestRecordsSQLiteFile)
#include "tst_records_sqlite_file.moc"
