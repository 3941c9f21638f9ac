// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows the main window opens report goes in the records store:
// a downloaded log (one that fell silent before its end mark says so), a
// clock set, a memory reset and RF table files, each only when it succeeded,
// and stamped like the main window's own transfers.
#include "dat_form.h"
#include "log_download_event.h"
#include "man_form_fixture.h"
#include "modal_window.h"
#include "rep_form.h"
#include "res_form.h"
#include "rf_table_codec.h"
#include "set_form.h"
#include "setup_codec.h"
#include "stored_events.h"
#include "wire_forms.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {
// Eight characters, which fills the ID field: the store gives it back without padding, unlike the
// three-character ID in the rows of aLogIsRecordedUnderTheMeterItNames.
const QByteArray Meter = "QX740A01";
const QByteArray Snapshot = "0924271050";
// Two readings, and a line that is none: the count is of readings.
const QByteArray LogText = "INST ID,USER ID,DATE,TIME,PPM\r\n"
                           "QX740A01,TECH00042,09/24/27,14:05:09,12.3\r\n"
                           "QX740A01,TECH00042,09/24/27,14:06:09,0.0\r\n"
                           "#";

// A failed or short write makes the result false, since write() then returns -1 or a smaller
// count. The file is closed when the function returns, so a window opened afterwards reads all the
// bytes.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives null when no push button has that object name, and the callers click without checking, so
// `name` must match the window's own.
QPushButton *control(QWidget &window, const char *name) {
    return window.findChild<QPushButton *>(QLatin1String(name));
}

// Opens the window a main window button opens, clicks `button` in it, closes it.
template <class Window> bool clickIn(ManFormFixture &f, const char *opener, const char *button) {
    // The result tells whether the window was driven, not whether the meter or the file system
    // agreed: rows where the operation is refused expect true here as well.
    return withModal<Window>(
        *f.form, [&] { f.button(opener)->click(); },
        [&](Window &window) { control(window, button)->click(); });
}

bool downloadLog(ManFormFixture &f) {
    return clickIn<Dat_form>(f, "btn_Data", "btnRetrieve");
}
bool adjustClock(ManFormFixture &f) {
    return clickIn<Set_form>(f, "btn_Setup", "IDADJUST");
}
bool resetMemory(ManFormFixture &f) {
    // The reply to "C" is scripted here because each reset row needs it; the caller scripts the
    // reply to "M" before calling, as that one decides the outcome.
    f.meter.replyTo("C", "4000");
    return clickIn<Rep_form>(f, "btn_Reports", "IDRESET");
}
// The file name comes from f.prompts.fileNames, here and in loadTable, so a row has to fill that
// before the click.
bool saveTable(ManFormFixture &f) {
    return clickIn<Res_form>(f, "btn_RF", "IDSAVE");
}
bool loadTable(ManFormFixture &f) {
    return clickIn<Res_form>(f, "btn_RF", "IDLOAD");
}

// The 12 bytes that followed "t" on the line; empty before they were written.
QByteArray clockSent(ManFormFixture &f) {
    // Case matters: "T" also goes out when the clock is set, and only the lowercase letter starts
    // the block. The first "t" ever written is taken, so nothing sent earlier on the line may
    // contain one. While the block is going out the result can be shorter than 12 bytes.
    const qsizetype at = f.meter.written.indexOf('t');
    return at < 0 ? QByteArray() : f.meter.written.mid(at + 1, 12);
}

QString tablePath(ManFormFixture &f) {
    return f.recordsFolder.filePath(QStringLiteral("gases.RFT"));
}

// Sets up the meter or the files, drives the window and gives the event the
// store should then hold (id, time and user aside).
struct Success {
    const char *name;
    std::function<bool(ManFormFixture &)> act;
    // Called after `act`, because some rows build the event from what the window wrote on the
    // line.
    std::function<RecordEvent(ManFormFixture &)> expected;
};

// Fields a row leaves alone keep their defaults and are still compared, so the memory reset row
// also checks that no payload, path or clock bytes were stored.
RecordEvent expect(EventKind kind) {
    RecordEvent event;
    event.kind = kind;
    return event;
}

const Success Successes[] = {
    {"log downloaded",
     [](ManFormFixture &f) {
         f.meter.replyTo("D", LogText);
         return downloadLog(f);
     },
     [](ManFormFixture &) {
         RecordEvent e = expect(EventKind::LogDownloaded);
         e.payload = LogText;
         e.recordCount = 2;
         return e;
     }},
    {"log silent before its end mark, recorded as perhaps incomplete",
     [](ManFormFixture &f) {
         // Dropping the last byte removes just the "#". Both readings still end in a line break,
         // so the expected count stays 2 as for the whole log.
         f.meter.replyTo("D", LogText.chopped(1));
         return downloadLog(f);
     },
     [](ManFormFixture &) {
         RecordEvent e = expect(EventKind::LogDownloaded);
         e.payload = LogText.chopped(1);
         e.recordCount = 2;
         // For a log the path field carries this note; in the RF table rows it holds a file name.
         e.path = incompleteLogNote();
         return e;
     }},
    {"clock set",
     [](ManFormFixture &f) {
         f.meter.replyTo("T", Snapshot);
         f.meter.replyTo("t", "OKAY");
         return adjustClock(f);
     },
     [](ManFormFixture &f) {
         RecordEvent e = expect(EventKind::ClockSet);
         // Taken from the line instead of a fixed value, so the row checks that the stored block
         // is the one the meter was sent.
         e.clockSent = clockSent(f);
         e.clockRead = Snapshot;
         return e;
     }},
    {"clock set, dialog closed before the read back",
     [](ManFormFixture &f) {
         f.meter.replyTo("T", Snapshot);
         f.meter.replyTo("t", "OKAY");
         // "E&xit" while the meter settles after taking the block.
         f.pacer.onPass = [&f] {
             // The hook can run before the dialog exists and after it closed, hence both checks.
             // Waiting for all 12 bytes keeps the click from coming before the block is out, which
             // would test a cancelled setting instead.
             auto *dialog = f.form->findChild<Set_form *>();
             if (dialog && dialog->isVisible() && clockSent(f).size() == 12)
                 control(*dialog, "IDCANCEL")->click();
         };
         return adjustClock(f);
     },
     [](ManFormFixture &f) {
         RecordEvent e = expect(EventKind::ClockSet);
         // clockRead stays empty: the meter's OKAY alone makes the setting count, and the missing
         // read back must not be filled in.
         e.clockSent = clockSent(f);
         return e;
     }},
    {"memory reset",
     [](ManFormFixture &f) {
         f.meter.replyTo("M", "OKAY");
         return resetMemory(f);
     },
     [](ManFormFixture &) { return expect(EventKind::MemoryReset); }},
    {"RF table file saved",
     [](ManFormFixture &f) {
         f.prompts.fileNames = {tablePath(f)};
         return saveTable(f);
     },
     [](ManFormFixture &f) {
         RecordEvent e = expect(EventKind::RFTableFileSaved);
         e.path = QFileInfo(tablePath(f)).absoluteFilePath();
         return e;
     }},
    {"RF table file loaded",
     [](ManFormFixture &f) {
         f.prompts.fileNames = {tablePath(f)};
         // The form's own table is encoded first so that there is a valid file to load. If it
         // can't be written, the row fails at once without opening the window.
         return writeFile(tablePath(f), encodeRFTable(f.form->setupdef().RFTable)) && loadTable(f);
     },
     [](ManFormFixture &f) {
         RecordEvent e = expect(EventKind::RFTableFileLoaded);
         e.path = QFileInfo(tablePath(f)).absoluteFilePath();
         return e;
     }},
};

// What ends each of those operations without success.
struct Failure {
    const char *name;
    // Must return true although the operation fails; false means the row could not be played
    // through.
    std::function<bool(ManFormFixture &)> act;
};

const Failure Failures[] = {
    {"download stopped by the user",
     [](ManFormFixture &f) {
         // The first 60 bytes are the 31-byte header line and 29 bytes of a reading, with no "#"
         // among them. Repeated 100 times they make 6000 bytes without an end mark, so the log
         // can't complete before the click.
         f.meter.replyTo("D", LogText.first(60).repeated(100), 0, 1);
         f.pacer.onPass = [&f] {
             // Equality, not "at least": the same button starts a download, so a further click
             // could begin another one.
             if (f.pacer.passes == 200)
                 control(*f.form->findChild<Dat_form *>(), "btnRetrieve")->click(); // "Stop"
         };
         return downloadLog(f);
     }},
    {"clock refused",
     [](ManFormFixture &f) {
         f.meter.replyTo("T", Snapshot);
         f.meter.replyTo("t", "NOPE");
         return adjustClock(f);
     }},
    {"reset refused",
     [](ManFormFixture &f) {
         f.meter.replyTo("M", "BAD!");
         return resetMemory(f);
     }},
    {"reset not confirmed",
     [](ManFormFixture &f) {
         // The meter would accept the reset, so only the cancelled question can keep the event out
         // of the store.
         f.meter.replyTo("M", "OKAY");
         f.prompts.answers = {UserPrompts::AnswerCancel};
         return resetMemory(f);
     }},
    {"RF table file not saved",
     [](ManFormFixture &f) {
         // Nothing creates the "missing" folder, so the file can't be opened for writing.
         f.prompts.fileNames = {f.recordsFolder.filePath(QStringLiteral("missing/gases.RFT"))};
         return saveTable(f);
     }},
    {"RF table file too short",
     [](ManFormFixture &f) {
         f.prompts.fileNames = {tablePath(f)};
         // One byte under the full size, the closest a file can come and still be too short.
         return writeFile(tablePath(f), QByteArray(RFTableBytes - 1, 'A')) && loadTable(f);
     }},
};

// A linked main window whose settings name the meter.
void linkToMeter(ManFormFixture &f) {
    // The reply has to be in place before the click that asks for it.
    f.meter.replyTo("X", "OK");
    f.button("btn_Connect")->click();
    // Written straight into the form's settings, with no transfer; successIsRecorded expects these
    // two IDs on the stored event.
    f.form->setupdef().Setup.InstID.assign(Meter);
    f.form->setupdef().Setup.UserID.assign("TECH00042");
}
} // namespace

class TestWindowRecords : public QObject {
    Q_OBJECT

private slots:
    void successIsRecorded_data() {
        QTest::addColumn<int>("index");
        // The column carries a position in the table, so a row added to Successes is run without a
        // change here.
        for (int i = 0; i < int(std::size(Successes)); ++i)
            QTest::newRow(Successes[i].name) << i;
    }

    void successIsRecorded() {
        QFETCH(int, index);
        const Success &c = Successes[index];
        ManFormFixture f;
        linkToMeter(f);

        QVERIFY(c.act(f));

        const QList<RecordEvent> events = storedEvents(f.form->records(), Meter);
        // Linking used the same store, so a single event also shows that connecting recorded
        // nothing under this meter.
        QCOMPARE(events.size(), 1);
        const RecordEvent &stored = events[0];
        const RecordEvent expected = c.expected(f);
        QCOMPARE(stored.kind, expected.kind);
        QCOMPARE(stored.payload, expected.payload);
        QCOMPARE(stored.recordCount, expected.recordCount);
        QCOMPARE(stored.path, expected.path);
        QCOMPARE(stored.clockSent, expected.clockSent);
        QCOMPARE(stored.clockRead, expected.clockRead);
        QCOMPARE(stored.instrumentId, Meter);
        QCOMPARE(stored.userId, QByteArray("TECH00042"));
        QCOMPARE(stored.port, QStringLiteral("Com2"));
        QCOMPARE(stored.baud, 9600);
        QVERIFY(!stored.osUser.isEmpty());
        QCOMPARE(stored.at.timeSpec(), Qt::UTC);
        // The stamp is made while the window is driven, so it can't equal the present time; a
        // minute either way still catches local time stored as UTC wherever the two differ.
        QVERIFY(qAbs(stored.at.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    void failureIsNotRecorded_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(Failures)); ++i)
            QTest::newRow(Failures[i].name) << i;
    }

    void failureIsNotRecorded() {
        QFETCH(int, index);
        ManFormFixture f;
        linkToMeter(f);

        // Without this check a window that never opened would pass, since it records nothing
        // either.
        QVERIFY(Failures[index].act(f));

        QCOMPARE(storedEvents(f.form->records(), Meter), QList<RecordEvent>());
    }

    // The log says which meter wrote it: it goes under that meter, whatever
    // the loaded settings name, and the History lists the meter.
    void aLogIsRecordedUnderTheMeterItNames_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("recordedUnder");
        QTest::newRow("its header line")
            << QByteArray("INST ID QXA12345  USER ID U\r\n09/24/27 10:00:00 1.0\r\n#")
            << QByteArray("QXA12345");
        // "QX1" is filled with five spaces to the eight of the field, and the store must be asked
        // for it in that form.
        QTest::newRow("its ID column, shorter than the field")
            << QByteArray("INST ID,USER ID,DATE,TIME,PPM\r\nQX1,U,09/24/27,10:00:00,1.0\r\n#")
            << QByteArray("QX1     ");
        // Twelve characters: a cut to eight would file the log under "QXA12345", a different
        // meter.
        QTest::newRow("an ID longer than the field, kept whole")
            << QByteArray("INST ID: QXA123456789\r\n09/24/27 10:00:00 1.0\r\n#")
            << QByteArray("QXA123456789");
        QTest::newRow("no meter named") << QByteArray("09/24/27 10:00:00 1.0\r\n#") << Meter;
        // With two names neither is chosen and the settings' meter is used. The payload is
        // expected whole, so the "#" in the middle must not end the log.
        QTest::newRow("two meters named")
            << QByteArray("INST ID QXA12345\r\n#INST ID QXB2\r\n#") << Meter;
    }
    void aLogIsRecordedUnderTheMeterItNames() {
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, recordedUnder);
        ManFormFixture f;
        linkToMeter(f);
        f.meter.replyTo("D", log);

        QVERIFY(downloadLog(f));

        const QList<RecordEvent> events = storedEvents(f.form->records(), recordedUnder);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].kind, EventKind::LogDownloaded);
        QCOMPARE(events[0].payload, log);
        const auto instruments = f.form->records().instruments().result();
        QVERIFY(instruments.ok());
        // One instrument in all: the log was not filed under the settings' meter as well.
        QCOMPARE(instruments.value.size(), 1);
        QCOMPARE(instruments.value[0].instrumentId, recordedUnder);
    }

    // A log that fell silent before its end mark stays said: in the Data
    // window until its text is replaced, and in the question before this
    // meter's memory is cleared, until a whole log of it came.
    void anIncompleteLogIsSaidUntilAWholeOneCame() {
        ManFormFixture f;
        linkToMeter(f);
        const QString incomplete = QStringLiteral("did not reach its end mark");
        f.meter.replyTo("D", LogText.chopped(1));
        // Set inside the callback, because visibility can only be read while the window is open,
        // and checked outside, because a QVERIFY there would leave just the lambda.
        bool noteShown = false;
        QVERIFY(withModal<Dat_form>(
            *f.form, [&] { f.button("btn_Data")->click(); },
            [&](Dat_form &window) {
                control(window, "btnRetrieve")->click();
                auto *note = window.findChild<QLabel *>(QStringLiteral("incompleteNote"));
                noteShown = note && note->isVisible() && note->text().contains(incomplete);
            }));
        QVERIFY(noteShown);
        f.meter.replyTo("M", "OKAY");
        QVERIFY(resetMemory(f));
        QVERIFY(f.prompts.messages.last().text.contains(incomplete));

        // Names the same meter as the cut log, so it is the whole one that ends the warning for
        // that meter.
        f.meter.replyTo("D", LogText);
        QVERIFY(withModal<Dat_form>(
            *f.form, [&] { f.button("btn_Data")->click(); },
            [&](Dat_form &window) {
                control(window, "btnRetrieve")->click();
                // The label is expected to exist even with nothing to say; only its visibility
                // changes.
                noteShown =
                    window.findChild<QLabel *>(QStringLiteral("incompleteNote"))->isVisible();
            }));
        QVERIFY(!noteShown);
        f.meter.replyTo("M", "OKAY");
        QVERIFY(resetMemory(f));
        QVERIFY(!f.prompts.messages.last().text.contains(incomplete));
    }

    // Settings read from the meter this session give its log's alarm levels,
    // even after other settings were loaded; the summary says where they came
    // from. Settings sent to it since are what it holds then.
    void theLogsAlarmLevelsComeFromItsMetersSettings_data() {
        QTest::addColumn<QByteArray>("sent"); // empty: none sent after the retrieval
        QTest::addColumn<QString>("level");
        QTest::newRow("read from the meter") << QByteArray() << "150.0";
        QTest::newRow("sent to it since") << QByteArray("0070") << "70.0";
    }
    void theLogsAlarmLevelsComeFromItsMetersSettings() {
        QFETCH(QByteArray, sent);
        QFETCH(QString, level);
        ManFormFixture f;
        linkToMeter(f);
        SetupRecord meter;
        // Differs from the ID linkToMeter set, so the levels can be tied to the meter the log
        // names.
        meter.InstID.assign("QXA12345");
        setSetupText(meter, SetupText::PeakAlarm, "0150");
        f.meter.replyTo("S", encodeSettingsBlock(meter));
        f.button("btn_Retrieve")->click();
        if (!sent.isEmpty()) {
            setSetupText(f.form->setupdef().Setup, SetupText::PeakAlarm, sent);
            f.meter.replyTo("N", "OKAY");
            f.button("btn_Apply")->click();
            // Makes sure the transfer has ended before the settings are changed again below.
            QCOMPARE(f.status(), QStringLiteral("Transfer of settings complete."));
        }
        // A decoy that is never sent: a summary built from the loaded settings would show 90.0
        // instead of 150.0 or 70.0.
        setSetupText(f.form->setupdef().Setup, SetupText::PeakAlarm, "0090");
        f.meter.replyTo("D", "INST ID QXA12345  USER ID U\r\n09/24/27 10:00:00 1.0\r\n#");

        // The summary's texts, once the readings have been read on their thread.
        auto summaryOf = [](Dat_form &window) {
            // Stays empty until such a widget with labels exists, so it can be polled.
            QStringList texts;
            for (QWidget *widget : window.findChildren<QWidget *>()) {
                if (widget->accessibleName() != QStringLiteral("Exposure summary"))
                    continue;
                for (QLabel *label : widget->findChildren<QLabel *>())
                    texts << label->text();
            }
            return texts.join(u'\n');
        };
        QString summary;
        QVERIFY(withModal<Dat_form>(
            *f.form, [&] { f.button("btn_Data")->click(); },
            [&](Dat_form &window) {
                control(window, "btnRetrieve")->click();
                window.findChild<QTabWidget *>("tabsData")->setCurrentIndex(1);
                // Keeps the event loop running while it waits. On a timeout it marks the test
                // failed but returns from the lambda only, leaving `summary` empty for the checks
                // below.
                QTRY_VERIFY(summaryOf(window).contains(QStringLiteral("Alarm levels")));
                summary = summaryOf(window);
            }));
        QVERIFY2(summary.contains(QStringLiteral("At or above peak alarm (%1 ppm)").arg(level)),
                 qPrintable(summary));
        // The summary must also name the meter the levels came from, not just show the right
        // number.
        QVERIFY(summary.contains(QStringLiteral("QXA12345 at")));
    }
};

// The class is declared in a .cpp, so its moc output has to be included below it for the Q_OBJECT
// code to be built.
QTEST_MAIN(TestWindowRecords)
#include "tst_window_records.moc"
