// SPDX-License-Identifier: GPL-3.0-or-later
// The History window over a real records file: meters, timeline, compared
// snapshots, "Load into QXLink" and Export CSV, driven by keyboard and mouse.
// It runs in Berlin's time zone: the window shows local time, the store and
// the CSV keep UTC.
#include "history_rows.h"
#include "history_window.h"
#include "records_csv.h"
#include "records_database.h"
#include "records_store.h"
#include "scripted_prompts.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "timed_status_line.h"
#include "wire_forms.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
// Every event built here hangs on one fixed moment, 08:00 UTC on 15 December 2026, moved on by
// whole minutes, so the minute alone sets the order in the timeline. Minute 1 is stored as 08:01
// UTC and shown as 09:01:00 CET. With no payload given, the event carries an empty block.
RecordEvent stamped(EventKind kind, const QByteArray &meter, int minute,
                    const QByteArray &payload = {}) {
    SetupRecord setup;
    setup.InstID.assign(meter);
    setup.UserID.assign("TECH00042");
    RecordEvent e = newRecordEvent(kind, setup, QStringLiteral("Com2"), 9600);
    // The largest minute used, 699, adds 41940 seconds and lands at 19:39 UTC, still on the same
    // day.
    e.at = QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC).addSecs(minute * 60);
    e.payload = payload;
    return e;
}

// Decodes the hand-made record, edits one text and encodes it again, so the comparison with
// handMadeBlock() must find exactly one changed setting.
QByteArray changedBlock() {
    SetupRecord record = decodeSetupRecord(handMadeRecord());
    setSetupText(record, SetupText::LogInterval, "1:30");
    return encodeSettingsBlock(record);
}

// Reads one column from the top row down, so the result also pins the row order. Each row needs an
// item in that column, as item() gives null for an empty cell.
QStringList column(QTableWidget *table, int c) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->item(r, c)->text();
    return texts;
}
} // namespace

// QTest calls init() before each test, so every test starts from the same four events. A test that
// needs other records adds them, or swaps the store, before it builds its window.
class TestHistory : public QObject {
    Q_OBJECT
    QTemporaryDir temp;
    // Windows are handed a reference to this store, so it may be replaced only while no window is
    // open. It is declared after the temporary folder and is therefore destroyed first, before the
    // folder is removed.
    std::unique_ptr<RecordsStore> store;
    // Tests queue file names here after the window is built and read back the save requests it
    // made.
    ScriptedPrompts prompts;
    // Filled by the callback that openWindow() passes in; windows built with nullptr or an empty
    // callback add nothing to it.
    QList<RecordEvent> loaded;
    // With these events the first meter's timeline reads from the top: reset in row 0, newer in
    // row 1, older in row 2. The row numbers in the tests rest on that order.
    RecordEvent older, newer, reset, otherMeter;

    // Returns once the first meter's three events are in the timeline, so callers can select rows
    // straight away. A test with another number of events has to build its own window, or this
    // wait would fail.
    std::unique_ptr<HistoryWindow> openWindow() {
        auto window = std::make_unique<HistoryWindow>(
            *store, prompts, [this](const RecordEvent &e) { loaded << e; });
        window->show();
        auto *timeline = window->findChild<QTableWidget *>("tblTimeline");
        // On failure QTRY_COMPARE executes a plain return, which would not compile in a function
        // returning a pointer. Inside the lambda it leaves only the lambda: the failure is
        // recorded and the window is still returned.
        [&] { QTRY_COMPARE(timeline->rowCount(), 3); }();
        return window;
    }

    // Replaces the selection with the given rows, counted from the newest event at 0.
    void selectTimelineRows(HistoryWindow &window, const QList<int> &rows) {
        auto *timeline = window.findChild<QTableWidget *>("tblTimeline");
        timeline->clearSelection();
        // Select adds to what is already chosen, so two rows end up selected together; Rows widens
        // the one index to the full row.
        for (int row : rows)
            timeline->selectionModel()->select(timeline->model()->index(row, 0),
                                               QItemSelectionModel::Select |
                                                   QItemSelectionModel::Rows);
    }

    // Checks that the word in column 1 and the bold name in column 0 agree on each row, then
    // returns the marked names. A disagreement comes back as a one-line message that equals no
    // setting's name, so the caller's QCOMPARE fails and prints it.
    static QStringList markedRows(QTableWidget *diff) {
        QStringList marked;
        for (int r = 0; r < diff->rowCount(); ++r) {
            const bool changed = !diff->item(r, 1)->text().isEmpty();
            if (diff->item(r, 0)->font().bold() != changed)
                return {QStringLiteral("row %1 marked but not bold, or bold unmarked").arg(r)};
            if (changed)
                marked << diff->item(r, 0)->text();
        }
        return marked;
    }

private slots:
    // Runs once, before the first init(). tzset() makes the C library read the changed TZ; without
    // the two calls the CET and CEST texts would depend on the machine running the tests.
    void initTestCase() {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void init() {
        // A new random folder name for each test keeps records of earlier tests out of the counts.
        store = std::make_unique<RecordsStore>(
            localRecordsLocation(temp.filePath(QUuid::createUuid().toString(QUuid::Id128))));
        older = stamped(EventKind::SettingsRetrieved, "QX740A01", 1, handMadeBlock());
        newer = stamped(EventKind::SettingsTransmitted, "QX740A01", 2, changedBlock());
        reset = stamped(EventKind::MemoryReset, "QX740A01", 3);
        otherMeter = stamped(EventKind::ClockSet, "QX000002", 0);
        // 08:00 UTC is 10:00 CEST on this date. Being months older than the rest, this meter comes
        // second in the list.
        otherMeter.at = QDateTime(QDate(2026, 7, 1), QTime(8, 0), Qt::UTC); // summer time
        for (const RecordEvent &e : {older, newer, reset, otherMeter})
            store->record(e);
        // Waits for the recorded events before a test opens its window, which could otherwise read
        // the store too early.
        store->sync().waitForFinished();
        loaded.clear();
        // Assigned in place, so the queued answers and logged requests of the last test are gone.
        prompts = ScriptedPrompts();
    }

    void listsMetersAndTheirEvents() {
        auto window = openWindow();
        auto *instruments = window->findChild<QTableWidget *>("tblInstruments");
        auto *timeline = window->findChild<QTableWidget *>("tblTimeline");
        QCOMPARE(window->windowTitle(), QStringLiteral("History"));
        // The meter with the latest event stands first, and its time column repeats the top time
        // of its timeline.
        QCOMPARE(column(instruments, 0), (QStringList{"QX740A01", "QX000002"}));
        QCOMPARE(column(instruments, 1),
                 (QStringList{"2026-12-15 09:03:00 CET", "2026-07-01 10:00:00 CEST"}));
        QCOMPARE(column(timeline, 0),
                 (QStringList{"2026-12-15 09:03:00 CET", "2026-12-15 09:02:00 CET",
                              "2026-12-15 09:01:00 CET"}));
        QCOMPARE(column(instruments, 2), (QStringList{"3", "1"}));
        QCOMPARE(column(timeline, 1),
                 (QStringList{"Memory reset", "Settings transmitted", "Settings retrieved"}));
        QCOMPARE(column(timeline, 3).first(), QStringLiteral("TECH00042"));

        // Down arrow on the meters shows the other meter's events.
        instruments->setFocus();
        // Moving the current row is enough to switch meters; the events arrive later, hence the
        // waiting comparison after it.
        QTest::keyClick(instruments, Qt::Key_Down);
        QTRY_COMPARE(column(timeline, 1), QStringList{"Clock set"});
    }

    // Closed before the database answered: the answer is dropped, the
    // program goes on (a Debug build used to abort here).
    void windowClosedBeforeTheAnswerArrives() {
        auto window = std::make_unique<HistoryWindow>(*store, prompts, nullptr);
        // Destroyed right after construction, without the event loop having run in between.
        window.reset();
        store->sync().waitForFinished();
        // Runs the event loop once, so that anything still queued for the destroyed window is
        // delivered here. The second window then shows that the store still answers.
        QTest::qWait(0);
        auto again = openWindow();
        QCOMPARE(again->findChild<QTableWidget *>("tblInstruments")->rowCount(), 2);
    }

    void comparedSnapshotsMarkTheirDifferences() {
        auto window = openWindow();
        auto *compare = window->findChild<QPushButton *>("btnCompare");
        auto *diff = window->findChild<QTableWidget *>("tblDiff");
        auto *caption = window->findChild<QLabel *>("lblCompared");
        auto *changedOnly = window->findChild<QCheckBox *>("chkChangedOnly");
        auto *wireForms = window->findChild<QCheckBox *>("chkWireForms");
        selectTimelineRows(*window, {0, 1}); // a memory reset is no snapshot
        QVERIFY(!compare->isEnabled());
        // Row 1 is the transmitted block and row 2 the retrieved one: two snapshots, which is what
        // the button needs.
        selectTimelineRows(*window, {1, 2});
        QVERIFY(compare->isEnabled());
        QTest::mouseClick(compare, Qt::LeftButton);

        // Only what changed, by the dialog's name, as the dialog shows it.
        QTRY_COMPARE(diff->rowCount(), 1);
        QVERIFY(changedOnly->isChecked());
        // The caption orders the two by time, although the newer one stands higher in the
        // timeline.
        QCOMPARE(
            caption->text(),
            QStringLiteral("Older: 2026-12-15 09:01:00 CET    Newer: 2026-12-15 09:02:00 CET"));
        QCOMPARE(column(diff, 0), QStringList{"Auto Log Interval (mm:ss)"});
        QCOMPARE(column(diff, 1), QStringList{"changed"});
        QCOMPARE(column(diff, 2), QStringList{"10:15"});
        // The edited text "1:30" goes out as 60 seconds, and the dialog's form of 60 seconds is
        // 01:00.
        QCOMPARE(column(diff, 3), QStringList{"01:00"});
        QCOMPARE(markedRows(diff), QStringList{"Auto Log Interval (mm:ss)"});

        // The wire forms on request, from the keyboard.
        QVERIFY(!wireForms->isChecked());
        QVERIFY(diff->isColumnHidden(4) && diff->isColumnHidden(5));
        wireForms->setFocus();
        QTest::keyClick(wireForms, Qt::Key_Space);
        QVERIFY(!diff->isColumnHidden(4) && !diff->isColumnHidden(5));
        // Text, separator byte, then the number as a big-endian float: 10 minutes 15 seconds is 10
        // * 60 + 15 = 615.
        QCOMPARE(diff->item(0, 4)->text(), QStringLiteral("\"10:15\" | A5 | 44 19 C0 00 = 615"));
        QCOMPARE(diff->item(0, 5)->text(), QStringLiteral("\"1:30 \" | A5 | 42 70 00 00 = 60"));

        // Every setting, the changed one still marked.
        changedOnly->setFocus();
        // The filter works on the comparison already loaded, so the row counts are checked without
        // waiting.
        QTest::keyClick(changedOnly, Qt::Key_Space);
        QCOMPARE(diff->rowCount(), 22);
        QCOMPARE(markedRows(diff), QStringList{"Auto Log Interval (mm:ss)"});
        QCOMPARE(column(diff, 0).last(), QStringLiteral("Response factor index"));
        QTest::keyClick(changedOnly, Qt::Key_Space);
        QCOMPARE(diff->rowCount(), 1);
    }

    void comparingTheSameSettingsSaysSo() {
        // Minute 4 makes this the newest event, in row 0, and pushes the retrieved block down to
        // row 3.
        store->record(stamped(EventKind::SettingsTransmitted, "QX740A01", 4, handMadeBlock()));
        store->sync().waitForFinished();
        // Built directly because openWindow() waits for three rows and there are four here. It is
        // never shown; the timeline fills without that.
        auto window = std::make_unique<HistoryWindow>(*store, prompts, nullptr);
        auto *timeline = window->findChild<QTableWidget *>("tblTimeline");
        QTRY_COMPARE(timeline->rowCount(), 4);
        selectTimelineRows(*window, {0, 3}); // the retrieved block, sent back unchanged
        QTest::mouseClick(window->findChild<QPushButton *>("btnCompare"), Qt::LeftButton);
        auto *diff = window->findChild<QTableWidget *>("tblDiff");
        auto *caption = window->findChild<QLabel *>("lblCompared");
        // The caption has to be awaited first: an empty difference table looks the same before the
        // comparison has arrived.
        QTRY_VERIFY(caption->text().endsWith(u"The same in every setting."));
        QCOMPARE(diff->rowCount(), 0);
    }

    void loadIntoQXLinkHandsOverTheStoredBlock() {
        auto window = openWindow();
        auto *load = window->findChild<QPushButton *>("btnLoad");
        QCOMPARE(load->text(), QStringLiteral("&Load into QXLink"));
        // Row 0 is the memory reset, which holds no settings to load.
        selectTimelineRows(*window, {0});
        QVERIFY(!load->isEnabled());
        selectTimelineRows(*window, {1});
        QVERIFY(load->isEnabled());
        load->setFocus();
        QTest::keyClick(load, Qt::Key_Space);
        QTRY_COMPARE(loaded.size(), 1);
        // Compares the entire event after its trip through the database, not just the settings
        // block.
        QCOMPARE(loaded.first(), newer);
        QCOMPARE(loaded.first().payload, changedBlock());
    }

    void exportWritesTheMetersHistory() {
        auto window = openWindow();
        auto *exportButton = window->findChild<QPushButton *>("btnExport");
        const QString path = temp.filePath("history.csv");
        // Answers are used up in order: the empty name makes the first click a cancelled dialog,
        // which must leave no file behind.
        prompts.fileNames << QString() << path; // cancelled first, then a file
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(prompts.saveRequests.size(), 1);
        QVERIFY(!QFile::exists(path));
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(prompts.saveRequests.last().defaultSuffix, QStringLiteral("csv"));
        QTRY_VERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto expected = store->history("QX740A01");
        expected.waitForFinished();
        const QByteArray csv = file.readAll();
        QCOMPARE(csv, eventsToCsv(expected.result().value));
        // The retrieved event keeps its UTC time in the file, 08:01, where the timeline shows
        // 09:01.
        QVERIFY2(csv.contains(",2026-12-15T08:01:00.000Z,"), csv.constData());
    }

    // A meter of several pages: the newest events first, the rest as the
    // user goes to the end of those shown, each once and in order; the
    // export still holds every event.
    void longTimelineComesInPages() {
        const QString folder = temp.filePath(QStringLiteral("long"));
        QList<RecordEvent> events;
        for (int minute = 0; minute < 700; ++minute)
            events << stamped(EventKind::MemoryReset, "QX7LONG1", minute);
        {
            // Writes all 700 events in one insert, bypassing the store. The inner block ends this
            // connection before the store opens the same file.
            auto opened = RecordsDatabase::openSQLite(localRecordsLocation(folder).sqlitePath,
                                                      QStringLiteral("long"));
            QVERIFY2(opened.database, qPrintable(opened.check.message));
            QVERIFY(opened.database->insert(events));
        }
        store = std::make_unique<RecordsStore>(localRecordsLocation(folder));
        HistoryWindow window(*store, prompts, nullptr);
        window.show();
        auto *timeline = window.findChild<QTableWidget *>("tblTimeline");
        QTRY_VERIFY(timeline->rowCount() > 0);
        // Fewer rows than events proves that the first page is not the full history.
        QVERIFY(timeline->rowCount() < events.size());

        timeline->setFocus();
        // The cap ends the loop if the count never gets there. With the first page and 20 more,
        // pages of equal size need at least 34 rows to reach 700.
        for (int presses = 0; presses < 20 && timeline->rowCount() < events.size(); ++presses) {
            const int shown = timeline->rowCount();
            QTest::keyClick(timeline, Qt::Key_End, Qt::ControlModifier); // to the last row
            QTRY_VERIFY(timeline->rowCount() > shown);
        }
        QCOMPARE(timeline->rowCount(), events.size());
        // The events were made oldest first; prepending turns them into the timeline's order, so a
        // gap, a repeat or a swapped page shows up.
        QStringList expected;
        for (const RecordEvent &event : std::as_const(events))
            expected.prepend(timelineRow(event).first());
        QCOMPARE(column(timeline, 0), expected);

        const QString path = temp.filePath("long.csv");
        prompts.fileNames << path;
        QTest::mouseClick(window.findChild<QPushButton *>("btnExport"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file runs oldest first, the order in which the events were made.
        QCOMPARE(file.readAll(), eventsToCsv(events));
    }

    void keyboardOrderAndNames() {
        auto window = openWindow();
        const QStringList order{"tblInstruments", "tblTimeline", "chkChangedOnly",
                                "chkWireForms",   "tblDiff",     "btnCompare",
                                "btnLoad",        "btnExport",   "btnClose"};
        // Follows the focus chain from the first table and skips widgets that take no focus or are
        // hidden in the window, so each step lands where Tab would.
        QWidget *w = window->findChild<QWidget *>(order.first());
        for (const QString &name : order) {
            QCOMPARE(w->objectName(), name);
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window.get()))
                w = w->nextInFocusChain();
        }
        for (const char *name : {"tblInstruments", "tblTimeline", "tblDiff"})
            QVERIFY(!window->findChild<QWidget *>(name)->accessibleName().isEmpty());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    void databaseThatCannotBeReadIsSaidSo() {
        const QString path = temp.filePath("broken/records.sqlite");
        QDir().mkpath(temp.filePath("broken"));
        // The link bears the name of the store's file but points below /dev/null, which is no
        // folder, so the file can be neither opened nor created.
        QVERIFY(QFile::link("/dev/null/not-a-folder", path));
        store = std::make_unique<RecordsStore>(localRecordsLocation(temp.filePath("broken")));
        HistoryWindow window(*store, prompts, {});
        auto *status = window.findChild<QLabel *>("sspStatus");
        // The store's own reason, as the main window shows it: which file, and why.
        QTRY_VERIFY2(status->text().contains(path) && status->text().contains(u"unavailable"),
                     qPrintable(status->text()));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
