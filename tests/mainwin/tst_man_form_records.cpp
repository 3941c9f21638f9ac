// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the records store: transfers that succeed are recorded,
// failed ones are not, and the History window hands a stored snapshot back.
#include "history_window.h"
#include "man_form_fixture.h"
#include "memory_settings_store.h"
#include "rf_table_codec.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "stored_events.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {
// The events the store holds for the meter whose settings `f` has.
QList<RecordEvent> storedEvents(ManFormFixture &f) {
    return storedEvents(f.form->records(), f.form->setupdef().Setup.InstID.text());
}

void link(ManFormFixture &f) {
    f.meter.replyTo("X", "OK");
    f.button("btn_Connect")->click();
}

// The hand-made block with its switches on or off and a factor index inside
// the table, as a meter sends it.
QByteArray meterBlock() {
    return meterRecord().first(SettingsBlockBytes);
}

// Opens History from the Windows menu, loads the newest event of the meter
// and closes the window again. Returns whether the window was shown.
bool loadNewestFromHistory(ManFormFixture &f) {
    f.form->records().sync().waitForFinished();
    bool shown = false;
    QTimer::singleShot(0, f.form.get(), [&] {
        auto *history = f.form->findChild<HistoryWindow *>();
        if (!history)
            return;
        shown = history->isVisible();
        auto *timeline = history->findChild<QTableWidget *>("tblTimeline");
        QTRY_VERIFY(timeline->rowCount() > 0);
        timeline->setFocus();
        timeline->selectRow(0);
        const QString before = f.status();
        history->findChild<QPushButton *>("btnLoad")->click();
        // Loaded, or a question asked about what the block holds.
        QTRY_VERIFY(f.status() != before || !f.prompts.questions.isEmpty());
        history->reject();
    });
    f.action("mnuWindowsItem4")->trigger();
    return shown;
}
} // namespace

class TestManFormRecords : public QObject {
    Q_OBJECT

private slots:
    void successfulTransfersAreRecorded();
    void failedTransfersAreNotRecorded();
    void doubtfulBlocksAreRecordedOnlyWhenReadAlike();
    void settingsFilesAreRecordedWithTheirPath();
    void historyLoadsAStoredSnapshot();
    void damagedSnapshotChangesNothing();
    void snapshotThatDisagreesWithItselfIsAskedAbout_data();
    void snapshotThatDisagreesWithItselfIsAskedAbout();
    void recordsProblemStandsUntilItEnds();
    void wrongDatabaseSettingStandsInWindowAndHistory();
    void exitAsksBeforeLosingRecordsItCannotKeep();
};

void TestManFormRecords::successfulTransfersAreRecorded() {
    ManFormFixture f;
    link(f);
    f.meter.replyTo("S", handMadeBlock());
    f.meter.replyTo("F", QByteArray(RFTableBytes, 'A'));
    f.meter.replyTo("N", "OKAY");
    f.meter.replyTo("f", "OKAY");

    f.button("btn_Retrieve")->click();
    f.button("btn_Get")->click();
    f.button("btn_Apply")->click();
    f.button("btn_Send")->click();

    // Events stamped within the same moment have no order: look them up by kind.
    QMap<EventKind, RecordEvent> byKind;
    for (const RecordEvent &e : storedEvents(f))
        byKind.insert(e.kind, e);
    QCOMPARE(byKind.keys(),
             (QList<EventKind>{EventKind::SettingsRetrieved, EventKind::SettingsTransmitted,
                               EventKind::RFTableRetrieved, EventKind::RFTableTransmitted}));
    const RecordEvent &retrieved = byKind[EventKind::SettingsRetrieved];
    QCOMPARE(retrieved.payload, handMadeBlock()); // as the meter sent it
    QCOMPARE(retrieved.userId, f.form->setupdef().Setup.UserID.text());
    QCOMPARE(retrieved.baud, 9600);
    QCOMPARE(retrieved.port, QStringLiteral("Com2"));
    QCOMPARE(byKind[EventKind::SettingsTransmitted].payload,
             encodeSettingsBlock(f.form->setupdef().Setup));
    QCOMPARE(byKind[EventKind::SettingsTransmitted].payload.size(), SettingsBlockBytes);
    QCOMPARE(byKind[EventKind::RFTableRetrieved].payload,
             encodeRFTable(f.form->setupdef().RFTable));
    QCOMPARE(byKind[EventKind::RFTableRetrieved].payload.size(), RFTableBytes);
    QCOMPARE(byKind[EventKind::RFTableTransmitted].payload,
             byKind[EventKind::RFTableRetrieved].payload);
}

void TestManFormRecords::failedTransfersAreNotRecorded() {
    ManFormFixture f;
    link(f);
    f.meter.replyTo("S", handMadeBlock());
    f.button("btn_Retrieve")->click(); // one good event, so the meter is known
    f.meter.replyTo("S", "WAIT");
    f.meter.replyTo("N", "BAD!");
    f.meter.replyTo("f", "BAD!");

    f.button("btn_Retrieve")->click();
    f.button("btn_Apply")->click();
    f.button("btn_Send")->click();

    const QList<RecordEvent> events = storedEvents(f);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].kind, EventKind::SettingsRetrieved);
}

// A block read alike twice whose values disagree with their texts is recorded
// with those values named; two different reads are not recorded at all.
void TestManFormRecords::doubtfulBlocksAreRecordedOnlyWhenReadAlike() {
    ManFormFixture f;
    link(f);
    QByteArray steady = handMadeBlock();
    steady[112] = char(steady[112] ^ 0x01); // DilutionWire
    f.meter.replyTo("S", steady);
    f.button("btn_Retrieve")->click();
    QByteArray once = handMadeBlock();
    once[4] = char(once[4] ^ 0x08); // PeakAlarm
    f.meter.replyOnceTo("S", once);
    f.meter.replyOnceTo("S", handMadeBlock());
    f.button("btn_Retrieve")->click();
    QVERIFY(f.status().contains(QStringLiteral("differ between two reads")));

    const QList<RecordEvent> events = storedEvents(f);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].payload, steady);
    QCOMPARE(events[0].path, QStringLiteral("The 740QX sent the same twice, but these values "
                                            "disagree with their texts: Dilution."));
}

void TestManFormRecords::settingsFilesAreRecordedWithTheirPath() {
    ManFormFixture f;
    const QString path = f.recordsFolder.filePath(QStringLiteral("meter.740"));
    const QString missing = f.recordsFolder.filePath(QStringLiteral("missing.740"));
    f.prompts.fileNames = {path, path, missing, QString()};
    f.action("mnuFileItem4")->trigger(); // saved
    f.action("mnuFileItem1")->trigger(); // loaded
    f.action("mnuFileItem1")->trigger(); // cannot be read: not recorded
    f.action("mnuFileItem4")->trigger(); // cancelled: not recorded

    QMap<EventKind, QString> pathByKind;
    for (const RecordEvent &e : storedEvents(f))
        pathByKind.insert(e.kind, e.path);
    QCOMPARE(pathByKind, (QMap<EventKind, QString>{{EventKind::SettingsFileSaved, path},
                                                   {EventKind::SettingsFileLoaded, path}}));
}

void TestManFormRecords::historyLoadsAStoredSnapshot() {
    ManFormFixture f;
    link(f);
    f.meter.replyTo("S", meterBlock());
    f.button("btn_Retrieve")->click();
    const QByteArray retrieved = encodeSettingsBlock(f.form->setupdef().Setup);
    // The settings then change in QXLink; the stored snapshot brings them back.
    f.form->setupdef().Setup.LogInterval.assign("1:30 ");
    QVERIFY(encodeSettingsBlock(f.form->setupdef().Setup) != retrieved);
    QCOMPARE(f.action("mnuWindowsItem4")->text(), QStringLiteral("&History"));

    QVERIFY(loadNewestFromHistory(f));

    QCOMPARE(f.status(), QStringLiteral("Stored settings loaded."));
    QCOMPARE(encodeSettingsBlock(f.form->setupdef().Setup), retrieved);
    QVERIFY(f.prompts.questions.isEmpty());
}

// A stored block is outside input like a file: one whose Peak Alarm text
// no longer matches its value is named, and loaded only when the user says so.
void TestManFormRecords::snapshotThatDisagreesWithItselfIsAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("Load Anyway") << 0 << true;
    QTest::newRow("Don't Load") << 1 << false;
}
void TestManFormRecords::snapshotThatDisagreesWithItselfIsAskedAbout() {
    QFETCH(int, answer);
    QFETCH(bool, loaded);
    ManFormFixture f;
    const QByteArray before = encodeSettingsBlock(f.form->setupdef().Setup);
    RecordEvent stored = newRecordEvent(EventKind::SettingsRetrieved, f.form->setupdef().Setup,
                                        QStringLiteral("Com2"), 9600);
    stored.payload = meterBlock();
    stored.payload[4] = '9'; // "0123" -> "0923", its value still 123
    f.form->records().record(stored);
    f.prompts.questionAnswers = {answer};

    QVERIFY(loadNewestFromHistory(f));

    QCOMPARE(f.prompts.questions.size(), 1);
    const QString question = f.prompts.questions.first().text;
    QVERIFY2(question.contains(QStringLiteral("Peak Alarm: its text and its value disagree")),
             qPrintable(question));
    QCOMPARE(encodeSettingsBlock(f.form->setupdef().Setup) == before, !loaded);
    if (loaded)
        QCOMPARE(f.status(), QStringLiteral("Stored settings loaded."));
}

void TestManFormRecords::damagedSnapshotChangesNothing() {
    ManFormFixture f;
    const QByteArray before = encodeSettingsBlock(f.form->setupdef().Setup);
    // A damaged or foreign database can hand back a block of the wrong size.
    RecordEvent damaged = newRecordEvent(EventKind::SettingsRetrieved, f.form->setupdef().Setup,
                                         QStringLiteral("Com2"), 9600);
    damaged.payload = handMadeBlock().first(40);
    f.form->records().record(damaged);

    QVERIFY(loadNewestFromHistory(f));

    QCOMPARE(f.status(), QStringLiteral("The stored event holds no settings or RF table to load."));
    QCOMPARE(encodeSettingsBlock(f.form->setupdef().Setup), before);
}

QTEST_MAIN(TestManFormRecords)
#include "tst_man_form_records.moc"

namespace {
QLabel *recordsProblem(ManFormFixture &f) {
    return f.form->findChild<QLabel *>("lblRecordsProblem");
}

// The settings saved to a file, which the store then records.
void saveSettings(ManFormFixture &f) {
    f.prompts.fileNames << f.recordsFolder.filePath(QStringLiteral("saved.740"));
    f.action("mnuFileItem4")->trigger();
}
} // namespace

void TestManFormRecords::recordsProblemStandsUntilItEnds() {
    ManFormFixture f;
    QVERIFY(recordsProblem(f)->isHidden());
    // Another program's file where the records file goes: left alone, tried again later.
    f.form.reset();
    const QString records = f.recordsFolder.filePath(QStringLiteral("records.sqlite"));
    QFile foreign(records);
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write("<b>not</b> a records file\n");
    foreign.close();
    f.open(f.ownStore);
    f.form->show();
    saveSettings(f);

    QLabel *problem = recordsProblem(f);
    QTRY_VERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(records), qPrintable(problem->text()));
    QCOMPARE(problem->textFormat(), Qt::PlainText);
    QVERIFY(!problem->accessibleName().isEmpty());
    // Longer than any timed message: it stands while the problem lasts.
    QVERIFY(QMetaObject::invokeMethod(f.form->statusLine().tmrStatus(), "timeout"));
    QVERIFY(problem->isVisible());

    QVERIFY(QFile::rename(records, records + ".moved"));
    QTRY_VERIFY_WITH_TIMEOUT(problem->isHidden(), 3 * RecordsStore::DefaultRetryMs);
    QCOMPARE(storedEvents(f).size(), 1);
}

void TestManFormRecords::wrongDatabaseSettingStandsInWindowAndHistory() {
    MemorySettingsStore store;
    store.write("QXLink", "Records", "Database",
                "postgresql://tech@db.lab/qxlink?application_name=x%20dbname=postgres");
    ManFormFixture f(&store);
    f.form->show();
    QLabel *problem = recordsProblem(f);
    QTRY_VERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains("application_name"), qPrintable(problem->text()));
    // The History window reads through the store and gets the same reason.
    auto read = f.form->records().instruments();
    read.waitForFinished();
    QCOMPARE(read.result().error, problem->text());
}

void TestManFormRecords::exitAsksBeforeLosingRecordsItCannotKeep() {
    MemorySettingsStore store;
    store.write("QXLink", "Records", "Database", "not a database");
    ManFormFixture f(&store);
    // Neither the database nor the local queue can take the event.
    QVERIFY(QDir(f.recordsFolder.path()).mkdir("records-queue.jsonl"));
    saveSettings(f);

    f.prompts.answers = {UserPrompts::AnswerCancel};
    f.button("btn_Exit")->click();
    QCOMPARE(f.exits, 0);
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages[0].text.contains("Exit anyway?"),
             qPrintable(f.prompts.messages[0].text));
    QCOMPARE(f.prompts.messages[0].buttons, UserPrompts::Buttons::OkCancelDefaultCancel);

    f.button("btn_Exit")->click(); // OK this time
    QCOMPARE(f.exits, 1);
}
