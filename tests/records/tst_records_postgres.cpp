// SPDX-License-Identifier: GPL-3.0-or-later
// A team's PostgreSQL server, a throwaway cluster: the URL's options reach
// it as written, a wrong database or role is a lasting problem rather than a
// retry loop, a held table lock costs a statement its time limit only, and a
// server that stops answering costs an event the client's own deadline only.
#include "await_future.h"
#include "memory_settings_store.h"
#include "pg_cluster.h"
#include "records_journal.h"
#include "records_store.h"
#include "stalling_proxy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
constexpr int RetryMs = 100;
constexpr int HangMs = 15000;

RecordEvent someEvent() {
    SetupRecord setup;
    setup.InstID.assign("QX740A01");
    return newRecordEvent(EventKind::MemoryReset, setup, QStringLiteral("Com1"), 9600);
}

QString encoded(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

class TestRecordsPostgres : public QObject {
    Q_OBJECT
    PgCluster cluster;
    int connections = 0;

    QSqlDatabase connect(const QString &database) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"),
                                                    QStringLiteral("test-%1").arg(++connections));
        db.setHostName(cluster.socketFolder());
        db.setPort(cluster.port());
        db.setUserName(cluster.user());
        db.setDatabaseName(database);
        db.open();
        return db;
    }

    RecordsLocation locationOf(const QString &url, const QString &dataFolder) {
        MemorySettingsStore store;
        store.write("QXLink", "Records", "Database", url);
        return recordsLocation(store, dataFolder);
    }

    qsizetype serverLogCount(const QString &text) {
        QFile log(cluster.socketFolder() + QStringLiteral("/server.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count(text.toUtf8()) : -1;
    }

private slots:
    void initTestCase() { QVERIFY2(cluster.start(), qPrintable(cluster.error())); }

    void urlOptionsReachTheServerIntact() {
        const QString database = cluster.createDatabase();
        QVERIFY2(!database.isEmpty(), qPrintable(cluster.error()));
        QTemporaryDir temp;
        // The socket folder under a name with a blank and a quote.
        const QString folder = temp.filePath(QStringLiteral("o'brien pg"));
        QVERIFY(QFile::link(cluster.socketFolder(), folder));
        const QString name = QStringLiteral("O'Brien's \\ bench 2");
        const RecordsLocation location = locationOf(
            QStringLiteral("postgresql://%1@/%2?host=%3&application_name=%4&sslmode=disable"
                           "&connect_timeout=7&target_session_attrs=any")
                .arg(cluster.user(), database, encoded(folder), encoded(name)),
            temp.path());
        QCOMPARE(location.kind, RecordsLocation::Kind::PostgreSQL);

        RecordsStore store(location, RetryMs);
        QSignalSpy unavailable(&store, &RecordsStore::unavailable);
        const RecordEvent event = someEvent();
        store.record(event);
        const auto stored = await(store.event(event.id));
        QVERIFY2(stored.ok(), qPrintable(stored.error));
        QCOMPARE(unavailable.count(), 0);

        QSqlQuery seen(connect(database));
        QVERIFY(seen.exec(QStringLiteral("SELECT application_name FROM pg_stat_activity "
                                         "WHERE datname = current_database() AND pid <> "
                                         "pg_backend_pid()")));
        QVERIFY(seen.next());
        QCOMPARE(seen.value(0).toString(), name);
    }

    void refusedConnectionIsALastingProblem_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("serverSays");
        QTest::newRow("no such database") << cluster.user() << "no_such_records"
                                          << "database \"no_such_records\" does not exist";
        QTest::newRow("no such role") << "nobody_here"
                                      << "postgres"
                                      << "role \"nobody_here\" does not exist";
    }
    void refusedConnectionIsALastingProblem() {
        QFETCH(QString, user);
        QFETCH(QString, database);
        QFETCH(QString, serverSays);
        QTemporaryDir temp;
        const RecordsLocation location =
            locationOf(QStringLiteral("postgresql://%1@/%2?host=%3")
                           .arg(user, database, encoded(cluster.socketFolder())),
                       temp.path());
        const qsizetype before = serverLogCount(serverSays);
        RecordsStore store(location, RetryMs);
        QSignalSpy unavailable(&store, &RecordsStore::unavailable);
        const RecordEvent event = someEvent();
        store.record(event);
        QTRY_COMPARE(unavailable.count(), 1);
        const QString message = unavailable.first().first().toString();
        QVERIFY2(message.contains(serverSays), qPrintable(message));
        QVERIFY2(!message.contains(u"when it is back"), qPrintable(message));

        // Asked once; several retry periods later still once, and reads say why.
        QTest::qWait(10 * RetryMs);
        QCOMPARE(serverLogCount(serverSays) - before, 1);
        QCOMPARE(unavailable.count(), 1);
        QCOMPARE(await(store.instruments()).error, message);
        QCOMPARE(RecordsJournal(location.queuePath).read().value, QList<RecordEvent>{event});
    }

    void heldTableLockSendsTheEventToTheQueue() {
        const QString database = cluster.createDatabase();
        QVERIFY2(!database.isEmpty(), qPrintable(cluster.error()));
        QTemporaryDir temp;
        const RecordsLocation location = locationOf(cluster.url(database), temp.path());
        RecordsStore store(location, RetryMs);
        QSignalSpy unavailable(&store, &RecordsStore::unavailable);
        QSignalSpy restored(&store, &RecordsStore::restored);
        QVERIFY(await(store.instruments()).ok()); // the schema is in place

        QSqlDatabase holder = connect(database);
        QVERIFY(holder.transaction());
        QVERIFY2(QSqlQuery(holder).exec("LOCK TABLE qxlink_events IN ACCESS EXCLUSIVE MODE"),
                 qPrintable(holder.lastError().text()));
        const RecordEvent event = someEvent();
        store.record(event);
        // The insert gives up after its lock time limit; the event waits on this PC.
        QTRY_COMPARE_WITH_TIMEOUT(unavailable.count(), 1, HangMs);
        QVERIFY2(unavailable.first().first().toString().contains(u"lock timeout"),
                 qPrintable(unavailable.first().first().toString()));
        QCOMPARE(RecordsJournal(location.queuePath).read().value, QList<RecordEvent>{event});

        QVERIFY(holder.rollback());
        QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, HangMs);
        const auto stored = await(store.timeline(event.instrumentId));
        QCOMPARE(stored.value.size(), 1);
        QCOMPARE(stored.value.first().id, event.id);
        QVERIFY(!QFile::exists(location.queuePath));
    }

    // Behind a proxy that stops passing anything on while keeping the
    // connection open, the server's own time limits never fire and TCP sees
    // nothing wrong: the event goes to the local queue once the client's
    // deadline passes, the problem is shown, and once the server is reachable
    // again the event is delivered.
    void silentServerSendsTheEventToTheQueue() {
        const QString database = cluster.createDatabase();
        QVERIFY2(!database.isEmpty(), qPrintable(cluster.error()));
        StallingProxy proxy(cluster.socketFolder() + QStringLiteral("/.s.PGSQL.5432"));
        QVERIFY(proxy.port() != 0);
        QTemporaryDir temp;
        const RecordsLocation location =
            locationOf(QStringLiteral("postgresql://%1@127.0.0.1:%2/%3?sslmode=disable")
                           .arg(cluster.user())
                           .arg(proxy.port())
                           .arg(database),
                       temp.path());
        constexpr std::chrono::milliseconds Deadline(1500);
        {
            RecordsStore store(location, RetryMs, Deadline);
            QSignalSpy unavailable(&store, &RecordsStore::unavailable);
            QSignalSpy restored(&store, &RecordsStore::restored);
            const RecordEvent before = someEvent();
            store.record(before);
            QTRY_VERIFY(await(store.event(before.id)).ok()); // through the proxy

            proxy.stall();
            const RecordEvent event = someEvent();
            QElapsedTimer clock;
            clock.start();
            store.record(event);
            QTRY_COMPARE_WITH_TIMEOUT(RecordsJournal(location.queuePath).read().value,
                                      QList<RecordEvent>{event}, HangMs);
            // Within the deadline and the watchdog's look, not the server's 45 s.
            QVERIFY2(clock.elapsed() < 4 * Deadline.count(),
                     qPrintable(QString::number(clock.elapsed())));
            QTRY_VERIFY(unavailable.count() >= 1);
            QVERIFY2(unavailable.first().first().toString().contains(u"did not answer"),
                     qPrintable(unavailable.first().first().toString()));
            // The insert the server left waiting is ended, not left to hold the records thread.
            QTRY_VERIFY_WITH_TIMEOUT(unavailable.count() >= 2, HangMs);
            QVERIFY2(unavailable.last().first().toString().contains(u"server closed"),
                     qPrintable(unavailable.last().first().toString()));

            proxy.resume();
            QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, HangMs);
            QCOMPARE(await(store.event(event.id)).value, event);
            QVERIFY(!QFile::exists(location.queuePath));
        }

        // Closed while the server is silent (quitting): closing waits neither
        // for the server nor for a long deadline, and the event is kept in the queue.
        const RecordEvent last = someEvent();
        QElapsedTimer closing;
        {
            RecordsStore store(location, RetryMs, std::chrono::minutes(2));
            QVERIFY(await(store.instruments()).ok()); // connected before the stall
            proxy.stall();
            store.record(last);
            closing.start();
        }
        QVERIFY2(closing.elapsed() < HangMs, qPrintable(QString::number(closing.elapsed())));
        QCOMPARE(RecordsJournal(location.queuePath).read().value, QList<RecordEvent>{last});
    }
};

QTEST_GUILESS_MAIN(TestRecordsPostgres)
#include "tst_records_postgres.moc"
