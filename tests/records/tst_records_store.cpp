// SPDX-License-Identifier: GPL-3.0-or-later
// The records store against a real database: a SQLite file, or with
// QXLINK_RECORDS_BACKEND=postgres a throwaway PostgreSQL cluster. The same
// cases run against both.
#include "await_future.h"
#include "records_backend.h"
#include "records_database.h"
#include "records_store.h"
#include "settings_snapshot.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "wire_forms.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {
// Exercises recording, reading, paging and outage recovery by driving a store from the test's own
// thread and comparing what comes back with the events kept in memory. Events built here go in
// through record(), which returns nothing, and are read back through awaited calls whose ok() must
// be checked before the value means anything. Each case asks the shared backend for a fresh
// location, so cases don't see each other's events, and a second store opened on the same location
// stands for the next run of the program. The outage cases also take the server down and bring it
// up again, in that order. RetryMs goes to each store and is far below the ten seconds those cases
// wait.
constexpr int RetryMs = 100;

// Steps by 7, which shares no factor with 256, so any 256 bytes in a row hold each value once: 3,
// 10, 17 and so on up to 255 at index 36, then 6. The zero byte comes at index 219, so a payload
// cut at a NUL comes back short.
QByteArray everyByte(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

// An event of `kind` with every field it carries filled with awkward content.
RecordEvent sampleEvent(EventKind kind, const QByteArray &instrumentId, int second) {
    // Only the fields that belong to the kind are set in the switch; the others keep their
    // defaults, and the comparisons after reading back rely on those defaults surviving too.
    RecordEvent e;
    // A new random id on each call means two calls with equal arguments give different events. A
    // test must keep the returned event to look it up or compare it later.
    e.id = QUuid::createUuid();
    // The 7 milliseconds are there on purpose: a back end that rounds times to whole seconds would
    // fail the comparisons. `second` sets the order of events, and equal values give equal times.
    e.at = QDateTime(QDate(2026, 12, 15), QTime(8, 0, 0, 7), Qt::UTC).addSecs(second);
    e.osUser = QStringLiteral("tech-ø");
    e.instrumentId = instrumentId;
    // The length is given because the id holds a NUL, at which the plain constructor would stop.
    // The literal is split so that \xFF doesn't take the digits 0042 into its escape: five bytes
    // and four make the 9.
    e.userId = QByteArray("T\0CH\xFF"
                          "0042",
                          9);
    e.port = QStringLiteral("Com2");
    e.baud = 9600;
    e.kind = kind;
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (kind) {
    case EventKind::SettingsRetrieved:
    case EventKind::SettingsTransmitted:
        e.payload = handMadeBlock();
        break;
    case EventKind::RFTableRetrieved:
    case EventKind::RFTableTransmitted:
        e.payload = everyByte(RFTableBytes);
        break;
    case EventKind::LogDownloaded:
        // Quotes, line ends and SQL text come first, then 300 bytes that cover every byte value.
        // The block must be stored as data and not pass through any text conversion.
        e.payload = "1, 12:00, \"0012\"\r\n2; DROP TABLE qxlink_events;--\n" + everyByte(300);
        e.recordCount = 2;
        break;
    case EventKind::ClockSet:
        e.clockSent = "090514240927";
        e.clockRead = "0924271050";
        break;
    case EventKind::MemoryReset:
        break;
    case EventKind::SettingsFileLoaded:
    case EventKind::SettingsFileSaved:
    case EventKind::RFTableFileLoaded:
    case EventKind::RFTableFileSaved:
        // The apostrophe would end a quoted SQL string, and the rest would then run as a
        // statement, so this path only reads back intact if values are kept apart from the SQL.
        e.path = QStringLiteral("/home/o'brien/site \"B\"'); DROP TABLE qxlink_events;--.740");
        break;
    }
    return e;
}

// Tests index this list modulo its size, 11, so event 11 has the same kind as event 0. A new kind
// has to be added here by hand to be covered.
const QList<EventKind> AllKinds{
    EventKind::SettingsRetrieved,  EventKind::SettingsTransmitted, EventKind::RFTableRetrieved,
    EventKind::RFTableTransmitted, EventKind::LogDownloaded,       EventKind::ClockSet,
    EventKind::MemoryReset,        EventKind::SettingsFileLoaded,  EventKind::SettingsFileSaved,
    EventKind::RFTableFileLoaded,  EventKind::RFTableFileSaved,
};

QList<QUuid> idsOf(const QList<RecordEvent> &events) {
    QList<QUuid> ids;
    for (const RecordEvent &event : events)
        ids << event.id;
    return ids;
}

// Takes its list by value, so the caller's order stays as it was. It lets ids be compared when the
// order of storage doesn't matter.
QList<QUuid> sorted(QList<QUuid> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

class TestRecordsStore : public QObject {
    Q_OBJECT
    RecordsBackend backend;

    // A failed read gives an empty list instead of failing the test. That lets a QTRY comparison
    // call this repeatedly until the database answers, and it makes a plain comparison with a
    // non-empty list fail.
    QList<QUuid> storedIds(RecordsStore &store, const QByteArray &instrumentId) {
        const auto timeline = await(store.timeline(instrumentId));
        return timeline.ok() ? sorted(idsOf(timeline.value)) : QList<QUuid>{};
    }

    // Records `count` events for `instrumentId` and keeps their ids.
    QList<QUuid> recordSome(RecordsStore &store, const QByteArray &instrumentId, int count,
                            int firstSecond) {
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i) {
            const RecordEvent event =
                sampleEvent(AllKinds[i % AllKinds.size()], instrumentId, firstSecond + i);
            // Only record() is timed, not the building of the event. The check sits in a lambda
            // because QVERIFY2 leaves by a plain return, which a function returning a list can't
            // contain; after a failure the loop still goes on.
            QElapsedTimer call;
            call.start();
            store.record(event);
            // The caller is the user-interface thread: it must never wait on the database.
            [&] { QVERIFY2(call.elapsed() < 20, "record() held up its caller"); }();
            ids << event.id;
        }
        return ids;
    }

private slots:
    // Qt Test runs this before the cases and doesn't run them if it fails.
    void initTestCase() {
        qInfo("back end: %s", qPrintable(backend.name()));
        // A missing server fails here rather than skipping the PostgreSQL half.
        QVERIFY2(backend.setUp(), qPrintable(backend.error()));
    }

    void migrationFromEmpty() {
        const RecordsLocation location = backend.freshLocation();
        RecordEvent kept = sampleEvent(EventKind::MemoryReset, "QX000001", 0);
        {
            // The read comes before the first event, so an empty database must already answer with
            // an empty list and not with an error. The event is recorded last, and the end of the
            // scope closes the store straight after.
            RecordsStore store(location, RetryMs);
            const auto instruments = await(store.instruments());
            QVERIFY2(instruments.ok(), qPrintable(instruments.error));
            QVERIFY(instruments.value.isEmpty());
            store.record(kept);
        }
        {
            // Opening again finds the schema current and the event still there.
            RecordsStore store(location, RetryMs);
            const auto found = await(store.event(kept.id));
            QVERIFY2(found.ok(), qPrintable(found.error));
            QCOMPARE(found.value, kept);
        }
        // Looks at the tables directly, with both stores closed. The version table must hold
        // exactly one row: a second one would mean that reopening had added to it.
        QSqlDatabase db = backend.inspect(location);
        QSqlQuery version(db);
        QVERIFY(version.exec("SELECT version FROM qxlink_schema"));
        QVERIFY(version.next());
        QCOMPARE(version.value(0).toInt(), RecordsSchemaVersion);
        QVERIFY(!version.next());
    }

    void everyKindReadsBackByteIdentical() {
        RecordsStore store(backend.freshLocation(), RetryMs);
        const QByteArray meter("QX\0740\xE9"
                               "01",
                               8);
        QList<RecordEvent> recorded;
        // The list's size serves as the second, so the events run from 0 to 10 and the list is
        // already in time order.
        for (EventKind kind : AllKinds) {
            recorded << sampleEvent(kind, meter, int(recorded.size()));
            store.record(recorded.last());
        }
        const RecordEvent other = sampleEvent(EventKind::MemoryReset, "QX999999", 100);
        store.record(other);

        for (const RecordEvent &event : recorded) {
            const auto found = await(store.event(event.id));
            QVERIFY2(found.ok(), qPrintable(found.error));
            QCOMPARE(found.value, event);
        }

        const auto timeline = await(store.timeline(meter));
        QVERIFY2(timeline.ok(), qPrintable(timeline.error));
        QCOMPARE(timeline.value.size(), recorded.size());
        // The timeline leaves payloads out, so they are cleared from the expectation. With 11
        // events, entry 0 is compared with recorded[10] and entry 10 with recorded[0]. The size
        // check above also shows that the other meter's event stayed out.
        for (qsizetype i = 0; i < recorded.size(); ++i) {
            RecordEvent expected = recorded[recorded.size() - 1 - i]; // newest first
            expected.payload.clear();
            QCOMPARE(timeline.value[i], expected);
        }

        const auto instruments = await(store.instruments());
        QVERIFY2(instruments.ok(), qPrintable(instruments.error));
        QCOMPARE(instruments.value,
                 (QList<InstrumentSummary>{{"QX999999", other.at, 1},
                                           {meter, recorded.last().at, recorded.size()}}));
    }

    void snapshotsDiffAndLoadBack() {
        RecordsStore store(backend.freshLocation(), RetryMs);
        RecordEvent first = sampleEvent(EventKind::SettingsRetrieved, "QX740A01", 0);
        // Starts from the hand-made record so that the two payloads differ in one setting. A
        // second difference, or none, would show in the list of changed keys below.
        SetupRecord changed = decodeSetupRecord(handMadeRecord());
        setSetupText(changed, SetupText::PeakAlarm, "0050");
        RecordEvent second = sampleEvent(EventKind::SettingsTransmitted, "QX740A01", 60);
        second.payload = encodeSettingsBlock(changed);
        store.record(first);
        store.record(second);

        const auto a = await(store.event(first.id));
        const auto b = await(store.event(second.id));
        QVERIFY(a.ok() && b.ok());
        QStringList differing;
        for (const SettingsFieldChange &change :
             diffSettingsBlocks(a.value.payload, b.value.payload))
            if (change.differs)
                differing << change.key + u'=' + change.after;
        QCOMPARE(differing, QStringList{"PeakAlarm=0050"});

        // "Load into QXLink" takes the stored block as a retrieval would.
        SetupRecord current;
        // Set beforehand to show that applying a block leaves this field alone, while the settings
        // the block does carry are replaced.
        current.DilutionControl = 1;
        applySettingsBlock(current, b.value.payload);
        QCOMPARE(encodeSettingsBlock(current), second.payload);
        QCOMPARE(current.DilutionControl, quint8(1));
    }

    // A meter's events read a page at a time, each page starting just past
    // the last one: the timeline newest first, the history oldest first, each
    // event once, also where several share a time and where a page ends
    // among them; another meter's events never. The list of meters counts
    // each meter's events and knows its last time.
    void pagesHoldEveryEventOnceInOrder() {
        RecordsStore store(backend.freshLocation(), RetryMs);
        QList<RecordEvent> oldestFirst;
        // Seconds run 0,0,0,1,1,1,2,2,2,3,3. With pages of four the history reads 0,0,0,1 then
        // 1,1,2,2 then 2,3,3, so both breaks fall among events of the same time.
        for (int i = 0; i < 11; ++i) // three to a second
            oldestFirst << sampleEvent(AllKinds[i % AllKinds.size()], "QX740A01", i / 3);
        const RecordEvent other = sampleEvent(EventKind::MemoryReset, "QX000002", 100);
        for (const RecordEvent &event : std::as_const(oldestFirst))
            store.record(event);
        store.record(other);
        // Events of one second have random ids, so the order of recording says nothing about
        // theirs. Ties are settled by the id's text, and the store has to use the same rule.
        std::sort(oldestFirst.begin(), oldestFirst.end(), [](const auto &a, const auto &b) {
            return std::pair(a.at, a.id.toString()) < std::pair(b.at, b.id.toString());
        });

        // A page shorter than four ends the reading; if the total were a multiple of four, an
        // empty page would end it, before last() is called on it. Three pages are enough here, and
        // the cap of 20 stops a store that keeps returning the same page.
        auto readAll = [](auto readPage) {
            QList<RecordEvent> events;
            std::optional<EventKey> after;
            for (int pages = 0; pages < 20; ++pages) {
                const RecordsRead<QList<RecordEvent>> page = await(readPage(after));
                if (!page.ok())
                    qWarning("%s", qPrintable(page.error));
                events += page.value;
                if (page.value.size() < 4)
                    break;
                // The key needs the id as well as the time. With the time alone, the next page
                // would either skip the rest of that second or repeat part of it.
                after = EventKey{page.value.last().at, page.value.last().id};
            }
            return events;
        };
        const QList<RecordEvent> history = readAll([&](const std::optional<EventKey> &after) {
            return store.history("QX740A01", after, 4);
        });
        QCOMPARE(history, oldestFirst); // payloads and all
        const QList<RecordEvent> timeline = readAll([&](const std::optional<EventKey> &after) {
            return store.timeline("QX740A01", after, 4);
        });
        QList<QUuid> newestFirst = idsOf(oldestFirst);
        std::reverse(newestFirst.begin(), newestFirst.end());
        QCOMPARE(idsOf(timeline), newestFirst);
        QVERIFY(timeline.first().payload.isEmpty());

        const auto meters = await(store.instruments());
        QVERIFY2(meters.ok(), qPrintable(meters.error));
        QCOMPARE(meters.value, (QList<InstrumentSummary>{{"QX000002", other.at, 1},
                                                         {"QX740A01", oldestFirst.last().at, 11}}));
    }

    // Works on the database class directly, without a store, so that the same batch can be
    // delivered twice on purpose.
    void redeliveryStoresOnce() {
        const RecordsLocation location = backend.freshLocation();
        auto opened = location.kind == RecordsLocation::Kind::PostgreSQL
                          ? RecordsDatabase::openPostgres(location, "redelivery")
                          : RecordsDatabase::openSQLite(location.sqlitePath, "redelivery");
        QVERIFY2(opened.database, qPrintable(opened.check.message));
        QList<RecordEvent> batch;
        for (int i = 0; i < 3; ++i)
            batch << sampleEvent(AllKinds[i], "QX740A01", i);
        QVERIFY(opened.database->insert(batch));
        // As after a crash between the database's commit and the queue's delete.
        QVERIFY2(opened.database->insert(batch), qPrintable(opened.database->lastError()));
        // The limit of 10 leaves room for all six rows that two stored batches would give, so
        // duplicates can't hide behind it. The events lie a second apart, which makes the batch's
        // own order the oldest-first order.
        const auto stored = opened.database->history("QX740A01", std::nullopt, 10);
        QVERIFY(stored.ok());
        QCOMPARE(stored.value, batch);
        // Counted once in the list of meters too.
        const auto meters = opened.database->instruments();
        QVERIFY(meters.ok());
        QCOMPARE(meters.value.size(), 1);
        QCOMPARE(meters.value.first().eventCount, 3);
    }

    // A store closed while its thread is still busy with what it was given
    // keeps every event: its thread ends only after the last one.
    void closedWhileItsThreadIsBusy() {
        const RecordsLocation location = backend.freshLocation();
        QList<QUuid> expected;
        // Each round closes the store right after one record(), leaving its thread as little time
        // as possible. A hundred rounds give many chances for an event to be lost at closing.
        for (int round = 0; round < 100; ++round) {
            RecordsStore store(location, RetryMs);
            expected += recordSome(store, "QX740A01", 1, round);
        }
        RecordsStore store(location, RetryMs);
        QCOMPARE(storedIds(store, "QX740A01"), sorted(expected));
    }

    void databaseDownFromTheStart() {
        const RecordsLocation location = backend.freshLocation();
        QVERIFY2(backend.takeDown(location), qPrintable(backend.error()));
        // Opening a store on a database that is down must work, and record() must still return at
        // once. The spies are connected before the first event so that the report can't be missed.
        RecordsStore store(location, RetryMs);
        QSignalSpy unavailable(&store, &RecordsStore::unavailable);
        QSignalSpy restored(&store, &RecordsStore::restored);
        const QList<QUuid> expected = recordSome(store, "QX740A01", 3, 0);
        QTRY_COMPARE_WITH_TIMEOUT(unavailable.count(), 1, 10000);
        // A read during the outage must come back with an error, not wait until the database
        // returns.
        QVERIFY(!await(store.instruments()).ok());
        QVERIFY2(backend.bringUp(), qPrintable(backend.error()));
        QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, 10000);
        QCOMPARE(storedIds(store, "QX740A01"), sorted(expected));
        QCOMPARE(unavailable.count(), 1);
    }

    void databaseKilledMidSession() {
        const RecordsLocation location = backend.freshLocation();
        const QByteArray meter = "QX740A01";
        QList<QUuid> expected;
        {
            RecordsStore store(location, RetryMs);
            QSignalSpy unavailable(&store, &RecordsStore::unavailable);
            expected += recordSome(store, meter, 5, 0);
            // Confirms that the first five events are in the database before it goes down, so what
            // follows tests only the later ones.
            QCOMPARE(storedIds(store, meter), sorted(expected));

            QVERIFY2(backend.takeDown(location), qPrintable(backend.error()));
            expected += recordSome(store, meter, 5, 10);
            QTRY_COMPARE_WITH_TIMEOUT(unavailable.count(), 1, 10000);
            expected += recordSome(store, meter, 5, 20);
            // Waits for the store to deal with the five events recorded during the outage. Without
            // this the count could be read before a second report had a chance to arrive.
            store.sync().waitForFinished();
            QCOMPARE(unavailable.count(), 1); // reported once, not per event
            QVERIFY(!unavailable.first().first().toString().isEmpty());
            // Closing while the database is down leaves the events in the local queue.
        }
        QVERIFY2(backend.bringUp(), qPrintable(backend.error()));
        {
            // The next run delivers what the last one queued.
            RecordsStore store(location, RetryMs);
            QSignalSpy unavailable(&store, &RecordsStore::unavailable);
            QSignalSpy restored(&store, &RecordsStore::restored);
            // Fifteen ids are expected: five stored before the outage and ten queued during it.
            // Reads that fail meanwhile give an empty list, and the comparison is tried again.
            QTRY_COMPARE_WITH_TIMEOUT(storedIds(store, meter), sorted(expected), 10000);

            // And an outage within a session is mended without a restart.
            QVERIFY2(backend.takeDown(location), qPrintable(backend.error()));
            expected += recordSome(store, meter, 5, 30);
            QTRY_COMPARE_WITH_TIMEOUT(unavailable.count(), 1, 10000);
            QVERIFY2(backend.bringUp(), qPrintable(backend.error()));
            QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, 10000);
            const QList<QUuid> stored = storedIds(store, meter);
            // A set drops repeated ids, so a size smaller than the list's means an event was
            // stored twice. Checked first, it tells duplicates apart from missing events.
            QCOMPARE(QSet<QUuid>(stored.begin(), stored.end()).size(), stored.size());
            QCOMPARE(stored, sorted(expected));
        }
    }
};

// Starts a core application without a GUI, which still provides the event loop that the QTRY waits
// run.
QTEST_GUILESS_MAIN(TestRecordsStore)
#include "tst_records_store.moc"
