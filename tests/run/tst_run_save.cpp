// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_data_file.h"
#include "run_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// A file that cannot be opened gives the same empty result as an empty file, so a test that a file
// was not written has to check for its existence instead.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A window that has stored `readings` and been stopped.
void collect(RunBench &bench, const QList<QByteArray> &readings) {
    // The readings must all be good ones: after a failed poll btnStop means Go, and the click
    // below would start the poll instead of stopping it. An empty list gives a stopped window with
    // an empty series.
    bench.open();
    for (const QByteArray &reading : readings)
        bench.tickWith(reading);
    bench.click("btnStop");
}
// A PC set to German, with a decimal comma, while it lives.
struct GermanLocale {
    // Initialised before the constructor body runs, so it holds the default locale from before the
    // change, which the destructor puts back.
    QLocale before;
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(before); }
};
} // namespace

// Covers the two ways readings leave the window, the text file and the CSV export, and the ways
// they can be lost: Clear, Exit and closing. The scripted prompts take the place of the dialogs:
// names and answers are queued before the click that uses them, and requests and messages are
// checked after it.
class TestRunSave : public QObject {
    Q_OBJECT
private slots:
    void savedFileHoldsTheReadingsOldestFirst() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.txt"));
        RunBench bench;
        // The padded "   0" is in the file as "0", since lines are written from the stored numbers
        // and not from the replies.
        collect(bench, {"12.3", "   0", "1000"});
        bench.prompts.fileNames << path;
        bench.click("btnSave");

        // The date has the month first, so this is 5 March, and it is fixed so that the bytes can
        // be compared whole.
        QCOMPARE(fileBytes(path), QByteArray("Saved 03-05-2024\r\nFull Scale = 1000\r\n\r\n"
                                             "12.3\r\n0\r\n1000\r\n"));
        QCOMPARE(bench.prompts.saveRequests.size(), 1);
        const UserPrompts::FileRequest &request = bench.prompts.saveRequests[0];
        QCOMPARE(request.title, QStringLiteral("Save Data File as text"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(request.filter, QStringLiteral("Text file (*.txt)|*.txt|All files (*.*)|*.*"));
        QVERIFY(request.fileName.isEmpty());
        QVERIFY(request.confirmOverwrite);
        QVERIFY(request.confirmCreate);
        QCOMPARE(bench.prompts.messages.size(), 1);
        QCOMPARE(bench.prompts.messages[0].text, QStringLiteral("File saved as ") + path);
        QCOMPARE(bench.prompts.messages[0].buttons, UserPrompts::Buttons::Ok);
        // The answer to the last message is also kept in the shared defs, even for a message with
        // a single OK button.
        QCOMPARE(bench.defs.MsgAnswer, UserPrompts::AnswerOk);
        // Saving changes neither the series nor the poll.
        QCOMPARE(bench.form->series().ReadingCount(), 3);
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Go"));
    }

    void emptySeriesWritesTheHeadingOnlyWithTheRangeAsHeld() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.txt"));
        // The range is held and written as text, so its leading zero must survive into the
        // heading.
        RunBench bench("0100");
        collect(bench, {});
        bench.prompts.fileNames << path;
        bench.click("btnSave");
        QCOMPARE(fileBytes(path), QByteArray("Saved 03-05-2024\r\nFull Scale = 0100\r\n\r\n"));
    }

    void fullSeriesWrites1803Lines() {
        RunSeries series;
        // append() returns false once the series is full, which ends the loop with 1800 readings
        // stored.
        while (series.append(1.5f, {})) {
        }
        const QByteArray text = runDataText(series, "1000", QDate(2024, 12, 31), ".");
        // Three heading lines and 1800 readings.
        QCOMPARE(text.count("\r\n"), 1803);
        QVERIFY(text.startsWith("Saved 12-31-2024\r\n"));
        QVERIFY(text.endsWith("\r\n1.5\r\n1.5\r\n"));
    }

    void readingTexts_data() {
        QTest::addColumn<float>("reading");
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal") << 12.3f << "."
                                 << "12.3";
        QTest::newRow("zero") << 0.0f << "."
                              << "0";
        // Negative zero equals zero but would print with a sign in many number formats; the file
        // must show a plain 0.
        QTest::newRow("minus zero") << -0.0f << "."
                                    << "0";
        QTest::newRow("whole") << 1000.0f << "."
                               << "1000";
        QTest::newRow("below one") << 0.5f << "."
                                   << "0.5";
        QTest::newRow("negative") << -5.0f << "."
                                  << "-5";
        // The nearest float to 1234.567 is not exact, and printing more than seven digits would
        // bring out its error; seven give back the number as typed.
        QTest::newRow("seven digits") << 1234.567f << "."
                                      << "1234.567";
        // The separator is handed in by the caller, so this function can be tested without
        // changing the PC's locale.
        QTest::newRow("PC's comma") << 12.3f << ","
                                    << "12,3";
    }
    void readingTexts() {
        QFETCH(float, reading);
        QFETCH(QString, decimalPoint);
        QTEST(runReadingText(reading, decimalPoint), "text");
    }

    void savedReadingsUseThePCsDecimalSeparator() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("comma.txt"));
        // Set before the bench is made and destroyed after it, so the window spends its whole life
        // under the German locale.
        const GermanLocale german;
        RunBench bench;
        collect(bench, {"12.3"});
        bench.prompts.fileNames << path;
        bench.click("btnSave");
        QVERIFY(fileBytes(path).endsWith("\r\n\r\n12,3\r\n"));
    }

    // The file holds the readings up to the save; the poll goes on.
    void saveWhilePollingWritesTheReadingsSoFarAndACancelWritesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("polling.txt"));
        RunBench bench;
        bench.open();
        bench.tickWith("12.3");
        bench.prompts.fileNames << path;
        bench.click("btnSave");
        QCOMPARE(fileBytes(path),
                 QByteArray("Saved 03-05-2024\r\nFull Scale = 1000\r\n\r\n12.3\r\n"));
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Stop"));
        // The poll was never stopped, so this reading joins the first one in the series but is not
        // in the file already written.
        bench.tickWith(" 1.5");
        QCOMPARE(bench.form->series().ReadingCount(), 2);

        // The first save used up the only queued name, so this one gets none: a second request is
        // recorded, but no second message follows.
        bench.click("btnSave"); // the dialog is cancelled
        QCOMPARE(bench.prompts.saveRequests.size(), 2);
        QCOMPARE(bench.prompts.messages.size(), 1);
    }

    // Each reading with the PC's time of its poll, in a form any spreadsheet
    // reads whatever the PC's language.
    void exportWritesEachReadingWithItsTime() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.csv"));
        const GermanLocale german;
        RunBench bench;
        // The European setting and the German locale would both suggest commas. The export must
        // keep the point, as a comma would split a reading into two columns.
        bench.defs.Setup.European = 1;
        bench.open();
        int seconds = 0;
        // The clock moves on a second at each call, starting from 14:05:09, and its offset of 3600
        // seconds is written as +01:00. The times in the file therefore also show how often the
        // clock was read.
        bench.form->setClock([&seconds] {
            return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600)
                .addSecs(seconds++);
        });
        // LAMP is a failed poll: it gets no row and takes no time from the clock, so 1000 at
        // 14:05:11 is followed by -0.5 at 14:05:12.
        for (const char *reading : {"12.3", "   0", "1000", "LAMP", "-0.5"}) {
            bench.tickWith(reading);
            if (bench.stopCaption() == QStringLiteral("&Go"))
                bench.click("btnStop"); // Go after a failure
        }
        bench.prompts.fileNames << path;
        bench.click("btnExport");

        QCOMPARE(fileBytes(path), QByteArray("Time,Reading (ppm)\r\n"
                                             "2024-03-05T14:05:09+01:00,12.3\r\n"
                                             "2024-03-05T14:05:10+01:00,0\r\n"
                                             "2024-03-05T14:05:11+01:00,1000\r\n"
                                             "2024-03-05T14:05:12+01:00,-0.5\r\n"));
        QCOMPARE(bench.prompts.saveRequests.size(), 1);
        const UserPrompts::FileRequest &request = bench.prompts.saveRequests[0];
        QCOMPARE(request.defaultSuffix, QStringLiteral("csv"));
        QVERIFY(request.confirmOverwrite);
        QCOMPARE(bench.prompts.messages.size(), 1);
        QCOMPARE(bench.prompts.messages[0].text, QStringLiteral("File saved as ") + path);
        QCOMPARE(bench.form->series().ReadingCount(), 4);
    }

    void exportOfNoReadingsWritesTheHeaderAndAFailureSaysWhy() {
        QTemporaryDir dir;
        RunBench bench;
        bench.open();
        // The names are used in order. The second lies in a folder that does not exist, so opening
        // that file for writing fails.
        bench.prompts.fileNames << dir.filePath(QStringLiteral("empty.csv"))
                                << dir.filePath(QStringLiteral("missing/run.csv"));
        bench.click("btnExport");
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("empty.csv"))),
                 QByteArray("Time,Reading (ppm)\r\n"));
        bench.click("btnExport");
        // The first message is the success of the empty export, so the warning is the second.
        QCOMPARE(bench.prompts.messages.size(), 2);
        QCOMPARE(bench.prompts.messages[1].icon, UserPrompts::Icon::Warning);
        QVERIFY(bench.prompts.messages[1].text.contains(QStringLiteral("could not be saved")));
    }

    void failedSaveSaysSoAndKeepsTheReadings() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/run.txt"));
        RunBench bench;
        collect(bench, {"12.3"});
        bench.prompts.fileNames << path;
        bench.click("btnSave");
        QVERIFY(!QFile::exists(path));
        QCOMPARE(bench.prompts.messages.size(), 1);
        // Compares just the beginning, since the reason that follows depends on the system.
        QVERIFY(bench.prompts.messages[0].text.startsWith(
            QStringLiteral("The file %1 could not be saved").arg(path)));
        QCOMPARE(bench.prompts.messages[0].icon, UserPrompts::Icon::Warning);
        QCOMPARE(bench.form->series().ReadingCount(), 1);
    }

    void clearAsksAndStopsWhenAnsweredOk_data() {
        QTest::addColumn<qint16>("answer");
        QTest::addColumn<int>("readingsLeft");
        QTest::addColumn<QString>("caption");
        QTest::newRow("OK") << UserPrompts::AnswerOk << 0 << "&Go";
        QTest::newRow("Cancel") << UserPrompts::AnswerCancel << 70 << "&Stop";
    }
    void clearAsksAndStopsWhenAnsweredOk() {
        QFETCH(qint16, answer);
        QFETCH(int, readingsLeft);
        QFETCH(QString, caption);
        RunBench bench;
        bench.open();
        // Seventy readings leave Back 60 room to move, which takes the view off the latest
        // reading. A later true from FollowLatest() can then come from Clear alone.
        for (int i = 0; i < 70; ++i)
            bench.tickWith("12.3");
        bench.click("btnBack60");
        bench.prompts.answers << answer;
        bench.click("btnClear");

        QCOMPARE(bench.prompts.messages.size(), 1);
        QCOMPARE(bench.prompts.messages[0].text,
                 QStringLiteral("This will erase all data. Continue?"));
        QCOMPARE(bench.prompts.messages[0].buttons, UserPrompts::Buttons::OkCancel);
        QCOMPARE(bench.prompts.messages[0].icon, UserPrompts::Icon::Question);
        QCOMPARE(bench.defs.MsgAnswer, answer);
        QCOMPARE(bench.form->series().ReadingCount(), readingsLeft);
        QCOMPARE(bench.stopCaption(), caption);
        QCOMPARE(bench.form->series().FollowLatest(), readingsLeft == 0);
        // Clear empties the series but does not touch the label, which keeps the last reading
        // until the next tick.
        QCOMPARE(bench.status(), QStringLiteral("12.3 ppm"));
        // After OK the poll is stopped, so the tick says so. After Cancel it goes on, and the
        // meter still gives its earlier reply of 12.3.
        bench.tick();
        QCOMPARE(bench.status(),
                 readingsLeft == 0 ? QStringLiteral("Stopped!") : QStringLiteral("12.3 ppm"));
    }

    void exitAsksOnlyWhenReadingsWouldBeLost_data() {
        QTest::addColumn<int>("readings");
        QTest::addColumn<QList<qint16>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");
        // No answer is queued because no question may be asked; the window closes straight away.
        QTest::newRow("no readings") << 0 << QList<qint16>{} << 0 << true;
        QTest::newRow("readings, OK") << 2 << QList<qint16>{UserPrompts::AnswerOk} << 1 << true;
        QTest::newRow("readings, Cancel")
            << 2 << QList<qint16>{UserPrompts::AnswerCancel} << 1 << false;
    }
    void exitAsksOnlyWhenReadingsWouldBeLost() {
        QFETCH(int, readings);
        QFETCH(QList<qint16>, answers);
        QFETCH(bool, closed);
        RunBench bench;
        bench.open();
        bench.form->show();
        for (int i = 0; i < readings; ++i)
            bench.tickWith("12.3");
        bench.prompts.answers = answers;
        bench.click("btnExit");

        QTEST(int(bench.prompts.messages.size()), "questions");
        if (!bench.prompts.messages.isEmpty()) {
            QCOMPARE(bench.prompts.messages[0].text,
                     QStringLiteral("Data will be lost... Continue?"));
            QCOMPARE(bench.prompts.messages[0].buttons, UserPrompts::Buttons::OkCancel);
        }
        QCOMPARE(bench.form->isVisible(), !closed);
        // A window that stays open must go on polling, and one that closes must take its timer
        // with it.
        QCOMPARE(bench.timer()->isActive(), !closed);
    }

    void titleBarCloseAsksNothingAndEndsThePoll() {
        RunBench bench;
        bench.open();
        bench.form->show();
        bench.tickWith("12.3");
        // Unlike btnExit, closing this way asks nothing even though a reading is stored; close()
        // returns true when the window accepted it.
        QVERIFY(bench.form->close());
        QVERIFY(bench.prompts.messages.isEmpty());
        QVERIFY(!bench.timer()->isActive());
    }
};

// The class is declared in a source file, so the moc output has to be included after it for its
// slots to be found and linked.
QTEST_MAIN(TestRunSave)
#include "tst_run_save.moc"
