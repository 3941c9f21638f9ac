// SPDX-License-Identifier: GPL-3.0-or-later
// `records list` and `records export` over a records store of several pages:
// every event once and in order in text, CSV and JSON alike, text that
// cannot forge rows, a meter the store does not hold, and a read that fails
// half-way through, which is an error, never a short answer.
#include "cli_process.h"
#include "records_csv.h"
#include "records_location.h"
#include "stored_events.h"

#include <QFile>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {
// The statuses the process is expected to end with. With --json the document repeats the status in
// its "exit" field.
constexpr int Ok = 0;
constexpr int NoSuchMeter = 1;
constexpr int FileOrData = 4;
// More than a page of the store's reads (500 events, 100 with payloads).
constexpr int ManyEvents = 1234;
// Holds a tab, a line end and a backslash, the characters that could break a row of text or be
// mistaken for an escape.
const QString AwkwardPath = QStringLiteral("/home/tech/a\tb\nsite\\c.740");

// Makes the event numbered `second`: odd numbers are saved files with a path, even ones memory
// resets without. Number 7 alone gets the awkward path.
RecordEvent eventOf(const QByteArray &meter, int second) {
    SetupRecord setup;
    setup.InstID.assign(meter);
    RecordEvent e =
        newRecordEvent(second % 2 ? EventKind::SettingsFileSaved : EventKind::MemoryReset, setup,
                       QStringLiteral("Com1"), 9600);
    // Whole-number division gives three events in a row the same time: 6, 7 and 8 are all at
    // 08:00:02. Time alone therefore cannot settle the order.
    e.at = QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC).addSecs(second / 3);
    if (e.kind == EventKind::SettingsFileSaved)
        e.path = second == 7 ? AwkwardPath : QStringLiteral("/home/tech/ü%1.740").arg(second);
    return e;
}

// A file that cannot be opened gives no bytes, just as an empty one does. The comparisons below
// expect a full CSV, so a missing file still fails them.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// initTestCase fills one store that the later tests only read, each through a new run of the
// program. The test that damages a store builds its own.
class TestCliRecords : public QObject {
    Q_OBJECT
    CliHome home;
    QList<RecordEvent> meterA; // oldest first, as the store orders them

private slots:
    // Qt Test runs this before the other slots. The store object is gone when it returns, ahead of
    // the first run of the program. meterA is read back from the store, so it holds the events in
    // the store's order.
    void initTestCase() {
        RecordsStore store(localRecordsLocation(home.recordsFolder()));
        for (int i = 0; i < ManyEvents; ++i)
            store.record(eventOf("METER001", i));
        // One event of a second meter, which must stay out of whatever is asked for METER001
        // alone.
        store.record(eventOf("METER002", 5));
        meterA = storedEvents(store, "METER001");
        QCOMPARE(meterA.size(), ManyEvents);
    }

    void listWritesEveryEventOnceNewestFirst() {
        const CliResult text = runCli(home, {"records", "list", "--instrument", "METER001"});
        QCOMPARE(text.exitCode, Ok);
        QList<QByteArray> lines = text.out.split('\n');
        // Each line ends with \n, so the split leaves an empty piece at the end. Taking it off
        // checks that ending and leaves one piece for each event.
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), ManyEvents);
        for (const QByteArray &line : std::as_const(lines))
            QCOMPARE(line.count('\t'), 5); // a tab in a path never makes a column
        // The path as text shows it: the tab as \t, the line end as \n and the backslash doubled.
        // It is the last column, so the line must end with it.
        const QByteArray awkward = "/home/tech/a\\tb\\nsite\\\\c.740";
        QCOMPARE(std::count_if(lines.begin(), lines.end(),
                               [&](const QByteArray &line) { return line.endsWith(awkward); }),
                 1);

        const CliResult json =
            runCli(home, {"--json", "records", "list", "--instrument", "METER001"});
        QCOMPARE(json.exitCode, Ok);
        QCOMPARE(json.documents().size(), 1);
        const QJsonObject document = json.documents().constFirst();
        QCOMPARE(document.value("command").toString(), QStringLiteral("records list"));
        QCOMPARE(document.value("exit").toInt(), Ok);
        const QJsonArray events = document.value("events").toArray();
        QCOMPARE(events.size(), ManyEvents);
        // meterA runs the other way: entry 0 of the output is meterA[1233] and entry 1233 is
        // meterA[0]. Comparing ids also catches events of equal time that changed places.
        for (int i = 0; i < ManyEvents; ++i)
            QCOMPARE(events[i].toObject().value("id").toString(),
                     meterA[ManyEvents - 1 - i].id.toString(QUuid::WithoutBraces));
        const auto awkwardEvent = std::find_if(meterA.cbegin(), meterA.cend(),
                                               [](const auto &e) { return e.path == AwkwardPath; });
        QVERIFY(awkwardEvent != meterA.cend());
        const qsizetype newestFirstIndex = ManyEvents - 1 - (awkwardEvent - meterA.cbegin());
        // Reading the JSON undoes its escapes, so here the path has its real tab and line end
        // again.
        QCOMPARE(events[newestFirstIndex].toObject().value("path").toString(), AwkwardPath);
    }

    void exportWritesEveryEventOnceOldestFirst() {
        const QString csv = home.path() + QStringLiteral("/export.csv");
        QCOMPARE(
            runCli(home, {"records", "export", "--instrument", "METER001", "-o", csv}).exitCode,
            Ok);
        // Compares bytes, so the order, the line ends and the quoting must all be as eventsToCsv
        // writes them.
        QCOMPARE(fileBytes(csv), eventsToCsv(meterA));
        const CliResult out = runCli(home, {"records", "export", "--instrument", "METER001"});
        QCOMPARE(out.exitCode, Ok);
        QCOMPARE(out.out, fileBytes(csv));

        // Every meter under one header: the JSON document's "csv" holds it whole.
        const CliResult json = runCli(home, {"--json", "records", "export"});
        QCOMPARE(json.exitCode, Ok);
        QCOMPARE(json.documents().size(), 1);
        const QJsonObject document = json.documents().constFirst();
        QCOMPARE(document.value("instruments").toInt(), 2);
        const QByteArray all = document.value("csv").toString().toUtf8();
        // One header, 1234 rows of METER001 and one of METER002 make 1236 line ends. The bare \n
        // in the awkward path is not counted, as no \r stands before it.
        QCOMPARE(all.count("\r\n"), 1 + ManyEvents + 1);
        // The export of METER001 alone must be the start of this one, so the other meter's row
        // follows without a second header.
        QVERIFY(all.startsWith(fileBytes(csv)));
    }

    void meterNotInTheRecords_data() {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("list") << QStringList{"records", "list", "--instrument", "NOSUCH"};
        QTest::newRow("export") << QStringList{"records", "export", "--instrument", "NOSUCH"};
    }
    void meterNotInTheRecords() {
        QFETCH(QStringList, command);
        const CliResult run = runCli(home, command);
        QCOMPARE(run.exitCode, NoSuchMeter);
        // Nothing on standard output, so a script cannot take the failure for an empty list.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("no instrument NOSUCH"), run.err.constData());
    }

    // The store's events behind a view whose rows past a point cannot be
    // read: the rows before it arrive, then the read fails. That is exit 4
    // with the database's reason, and no file is left behind.
    void readFailingHalfWayIsAnError_data() {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("list text") << QStringList{"records", "list", "--instrument", "METER001"};
        QTest::newRow("list JSON")
            << QStringList{"--json", "records", "list", "--instrument", "METER001"};
        QTest::newRow("export") << QStringList{"records", "export", "--instrument", "METER001"};
        QTest::newRow("export to a file") << QStringList{"records", "export", "-o", "broken.csv"};
    }
    void readFailingHalfWayIsAnError() {
        QFETCH(QStringList, command);
        // A home of its own, because the store in it is about to be broken.
        CliHome broken;
        {
            RecordsStore store(localRecordsLocation(broken.recordsFolder()));
            for (const RecordEvent &event : std::as_const(meterA))
                store.record(event);
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "breaker");
            db.setDatabaseName(localRecordsLocation(broken.recordsFolder()).sqlitePath);
            QVERIFY(db.open());
            // abs() of the smallest integer is an error in SQLite, raised as the row is read.
            const QString middle = meterA[ManyEvents / 2].at.toString(Qt::ISODateWithMs);
            // The rename must come first, since the view takes over the old table name.
            // meterA[617] is at 08:03:25, a time that numbers 615 to 617 share, so those rows fail
            // when their kind is read. The time must match the text in at_utc exactly or no row
            // would fail.
            for (const QString &statement :
                 {QStringLiteral("ALTER TABLE qxlink_events RENAME TO events_kept"),
                  QStringLiteral("CREATE VIEW qxlink_events AS SELECT id, at_utc, os_user, "
                                 "instrument_id, user_id, port, baud, record_count, path, "
                                 "clock_sent, clock_read, payload, CASE WHEN at_utc = '%1' THEN "
                                 "abs(-9223372036854775808) ELSE kind END AS kind FROM events_kept")
                      .arg(middle)}) {
                QSqlQuery query(db);
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
            }
        }
        // Stands after the block because Qt wants every handle and query on a connection gone
        // before it is removed.
        QSqlDatabase::removeDatabase("breaker");

        const QString file = broken.path() + QStringLiteral("/broken.csv");
        // Only the row that exports to a file names broken.csv. It gets the full path inside the
        // broken home, and the other rows stay as they are.
        command.replaceInStrings(QStringLiteral("broken.csv"), file);
        const CliResult run = runCli(broken, command);
        QCOMPARE(run.exitCode, FileOrData);
        // SQLite's own words for the failed abs(), which shows that the reason reaches the user.
        QVERIFY2(run.err.contains("integer overflow"), run.err.constData());
        QVERIFY(!QFile::exists(file));
        // Even after a failed read, --json gives one whole document, and its status is that of the
        // process.
        if (command.contains("--json")) {
            QCOMPARE(run.documents().size(), 1);
            QCOMPARE(run.documents().constFirst().value("exit").toInt(), FileOrData);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliRecords)
#include "tst_cli_records.moc"
