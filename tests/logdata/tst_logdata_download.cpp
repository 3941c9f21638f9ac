// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_window_fixture.h"
#include "result_word.h"

#include <QMenu>
#include <QTimer>

namespace {
// The leading blank is part of each status text, and the comparisons below are exact.
const QString Prompt = QStringLiteral(" Press the Retrieve button to retrieve data.");
const QString NotConnected = QStringLiteral(" The Model 740QX is not connected.");
const QString Retrieving = QStringLiteral(" Retrieving data records. Please wait. ");
const QString NotReady = QStringLiteral(" 740QX not ready.");
const QString Retrieved = QStringLiteral(" Data retrieved.");
} // namespace

// The data window's Retrieve: the "D" download into the box and its status line.
class TestLogDownload : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithThePromptAndSaveAndPrintDisabled() {
        DataWindowFixture f;
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Data Window"));
        QVERIFY(!(f.form.windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(f.status(), Prompt);
        QVERIFY(f.text().isEmpty());
        QCOMPARE(f.button("btnRetrieve")->text(), QStringLiteral("R&etrieve"));
        QCOMPARE(f.button("btnExit")->text(), QStringLiteral("E&xit"));
        QCOMPARE(f.form.findChild<QMenu *>("mnuFile")->title(), QStringLiteral("&File"));
        // The position in this list is the index given to fileItem(), and empty captions stand for
        // separators. The other tests rely on it: 0 is Open, 2 Save, 4 Print and 6 Exit.
        const QStringList captions = {"&Open", "", "&Save", "", "&Print", "", "E&xit"};
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(f.fileItem(i)->isSeparator(), captions[i].isEmpty());
            QCOMPARE(f.fileItem(i)->text(), captions[i]);
        }
        QVERIFY(f.fileItem(0)->isEnabled());
        QVERIFY(!f.fileItem(2)->isEnabled());
        QVERIFY(!f.fileItem(4)->isEnabled());
    }

    void withoutLinkTheTextStaysAndTheMessageClearsAfterFiveSeconds() {
        DataWindowFixture f;
        // Filling the box directly is not a download, so Save and Print stay disabled. The check
        // below then shows that the refused Retrieve did not enable them either.
        f.box()->setFileBytes("earlier log");
        f.connected = false;
        f.retrieve();
        QCOMPARE(f.status(), NotConnected);
        QCOMPARE(f.text(), QStringLiteral("earlier log"));
        QVERIFY(f.meter.written.isEmpty());
        QVERIFY(!f.saveAndPrintEnabled());

        auto *timer = f.form.findChild<QTimer *>("tmrStatus");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        // Invokes the signal by name, so what is connected to it runs at once and the test need
        // not wait.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); // as if 5000 ms had passed
        QVERIFY(f.status().isEmpty());
    }

    // With passesPerByte at 0 the whole log arrives in one chunk; otherwise that many passes lie
    // between one byte and the next.
    void endsWithTheChunkHoldingTheEndMark_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("passesPerByte");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole log at once") << QByteArray("09/24/27  14:05:09  1.0\r\n#") << 0
                                           << QStringLiteral("09/24/27  14:05:09  1.0\n#");
        // The download ends with the chunk, not at the mark, so what follows "#" in the same chunk
        // is still shown.
        QTest::newRow("rest of the chunk after the mark")
            << QByteArray("a\r\n#\r\nb") << 0 << QStringLiteral("a\n#\nb");
        // Each byte its own chunk: CR and LF arrive apart but stay one line end.
        QTest::newRow("byte by byte")
            << QByteArray("a\r\nb\r\n#") << 3 << QStringLiteral("a\nb\n#");
        // Each byte becomes the Latin-1 character of the same value, so bytes above 127 must not
        // be decoded as UTF-8.
        QTest::newRow("one character per byte") << QByteArray("\xb5g/m\xb3 \xa0\r\n#") << 1
                                                << QString::fromLatin1("\xb5g/m\xb3 \xa0\n#");
    }
    void endsWithTheChunkHoldingTheEndMark() {
        QFETCH(QByteArray, log);
        QFETCH(int, passesPerByte);
        QFETCH(QString, shown);
        DataWindowFixture f;
        // The reply starts 2 passes after the "D" is written.
        f.meter.replyTo("D", log, 2, passesPerByte);
        f.retrieve();
        QCOMPARE(f.meter.written, QByteArray("D"));
        QCOMPARE(f.text(), shown);
        QCOMPARE(f.status(), Retrieved);
        QVERIFY(f.saveAndPrintEnabled());
        // Ended on the mark, not on silence.
        QVERIFY(f.pacer.passes <= 2 + log.size() * passesPerByte);
    }

    void bytesAfterTheEndMarkStayInTheReceiveBuffer() {
        DataWindowFixture f;
        f.meter.replyTo("D", "log#late", 1, 1); // one byte a pass: "#" ends a chunk of its own
        f.retrieve();
        QCOMPARE(f.text(), QStringLiteral("log#"));
        // Five more passes bring in the four bytes still due. They stay unread because the
        // download was over at the "#".
        for (int i = 0; i < 5; ++i)
            f.meter.tick();
        QCOMPARE(f.meter.input(), QByteArray("late"));
    }

    void bytesWaitingBeforehandHeadTheText() {
        DataWindowFixture f;
        f.meter.arrive("old ");
        // The tick moves the bytes into the receive buffer before the "D" goes out. Retrieve does
        // not throw away what is waiting there, so it comes first in the text.
        f.meter.tick();
        f.download("new#");
        QCOMPARE(f.text(), QStringLiteral("old new#"));
    }

    // idlePolls is the limit to set, where 0 leaves the program's own, and idlePasses is the
    // number of silent passes then expected.
    void silenceEndsTheDownloadAfterTheIdleLimit_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("afterPasses");
        QTest::addColumn<int>("idlePolls"); // as an end-to-end test sets it; 0: the program's
        QTest::addColumn<int>("idlePasses");
        QTest::newRow("nothing at all") << QByteArray() << 0 << 0 << 50000;
        QTest::newRow("log without end mark") << QByteArray("a\r\nb\r\n") << 7 << 0 << 50000;
        QTest::newRow("a shorter limit") << QByteArray("a\r\nb\r\n") << 7 << 300 << 300;
    }
    void silenceEndsTheDownloadAfterTheIdleLimit() {
        QFETCH(QByteArray, log);
        QFETCH(int, afterPasses);
        QFETCH(int, idlePolls);
        QFETCH(int, idlePasses);
        DataWindowFixture f;
        if (idlePolls > 0)
            f.form.setDownloadIdlePolls(idlePolls);
        // Without a reply set up the meter stays silent from the start, and the count runs from
        // pass 0.
        if (!log.isEmpty())
            f.meter.replyTo("D", log, afterPasses);
        f.retrieve();
        // The bytes restart the count: the limit runs from the last of them.
        QCOMPARE(f.pacer.passes, afterPasses + idlePasses);
        QCOMPARE(f.text(), QString::fromLatin1(log).replace(QStringLiteral("\r\n"), "\n"));
        // Silence is reported just like an end mark, and Save and Print are enabled even if no
        // byte came.
        QCOMPARE(f.status(), Retrieved);
        QVERIFY(f.saveAndPrintEnabled());
    }

    void withoutCtsTheBoxIsEmptiedAndNothingIsSent() {
        DataWindowFixture f;
        f.box()->setFileBytes("earlier log");
        // Unlike a missing link, a missing CTS is found only after the box has been emptied, so
        // the earlier log is gone although no "D" was sent.
        f.meter.setCts(false);
        f.retrieve();
        QCOMPARE(f.status(), NotReady);
        QVERIFY(f.text().isEmpty());
        QVERIFY(f.meter.written.isEmpty());
        QVERIFY(!f.saveAndPrintEnabled());
    }

    void aSecondDownloadReplacesTheFirst() {
        DataWindowFixture f;
        f.download("first log#");
        f.download("second#");
        QCOMPARE(f.text(), QStringLiteral("second#"));
        // One "D" for each Retrieve: the text is replaced by a new download, not appended to.
        QCOMPARE(f.meter.written, QByteArray("DD"));
    }

    // While the loop serves the event loop: the status stands, Retrieve reads
    // "Stop", nothing can replace or read the text, no exchange can slip in.
    void theWindowIsHeldWhileDownloading() {
        DataWindowFixture f;
        f.form.show();
        // The first byte is due only after pass 5, so at pass 3 the download is surely still
        // running.
        f.meter.replyTo("D", "a\r\nb#", 5, 5);
        QStringList seen;
        // The hook runs inside retrieve(), once for each pass of its loop. A check that fails in
        // it leaves the hook only, not the test.
        f.pacer.onPass = [&f, &seen] {
            if (f.pacer.passes != 3)
                return;
            seen << f.status();
            QVERIFY(!f.form.findChild<QTimer *>("tmrStatus")->isActive());
            QCOMPARE(f.button("btnRetrieve")->text(), QStringLiteral("St&op"));
            QVERIFY(f.button("btnExit")->isEnabled());
            for (int item : {0, 2, 4})
                QVERIFY(!f.fileItem(item)->isEnabled());
            QVERIFY(f.fileItem(6)->isEnabled());
            // The download holds the line, so a nested exchange is refused at once. Its "P" must
            // not show up in the bytes written, which is checked after the download.
            QCOMPARE(f.exchange.Get_Comm_Data("P", 4), ResultWord::Busy);
        };
        f.retrieve();
        // The entry is made before the checks in the hook, so this also proves that the hook
        // reached pass 3.
        QCOMPARE(seen, QStringList{Retrieving});
        QCOMPARE(f.meter.written, QByteArray("D"));
        QCOMPARE(f.text(), QStringLiteral("a\nb#"));
        QCOMPARE(f.button("btnRetrieve")->text(), QStringLiteral("R&etrieve"));
        // Save and Print were disabled before the first download. Having succeeded, it leaves them
        // enabled along with Open and Exit.
        for (int item : {0, 2, 4, 6})
            QVERIFY(f.fileItem(item)->isEnabled());
        QVERIFY(!f.exchange.CommBusy());
    }

    // A line that never goes quiet: Stop and Escape end the download and keep
    // its text; Exit, File Exit and the close box end it and close the window.
    void aNeverEndingDownloadCanBeEnded_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Stop") << QStringLiteral("stop") << false;
        QTest::newRow("Escape") << QStringLiteral("escape") << false;
        QTest::newRow("Exit") << QStringLiteral("exit") << true;
        QTest::newRow("File Exit") << QStringLiteral("menu") << true;
        QTest::newRow("close box") << QStringLiteral("close") << true;
    }
    void aNeverEndingDownloadCanBeEnded() {
        QFETCH(QString, how);
        QFETCH(bool, closes);
        constexpr int StopAt = 200;
        constexpr int FloodPasses = 5000; // bounds the test should the stop fail
        const QByteArray record = "09/24/27  14:05:09      12.3\r\n";
        DataWindowFixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        // Feeds one record on each pass and uses the chosen way out at pass 200, from within
        // retrieve(), as a user's click would reach the window through the event loop.
        f.pacer.onPass = [&] {
            if (f.pacer.passes < FloodPasses)
                f.meter.arrive(record);
            if (f.pacer.passes != StopAt)
                return;
            if (how == u"stop")
                QTest::mouseClick(f.button("btnRetrieve"), Qt::LeftButton);
            else if (how == u"escape")
                QTest::keyClick(&f.form, Qt::Key_Escape);
            else if (how == u"exit")
                QTest::mouseClick(f.button("btnExit"), Qt::LeftButton);
            else if (how == u"menu")
                f.fileItem(6)->trigger();
            else
                f.form.close();
        };
        f.retrieve();
        // The loop ends on the very pass of the request. Waiting for silence instead would add
        // thousands of passes.
        QCOMPARE(f.pacer.passes, StopAt);
        QCOMPARE(f.form.isVisible(), !closes);
        // The text and status checks below are for a window that stays open.
        if (closes)
            return;
        QCOMPARE(f.status(),
                 QStringLiteral(" Download stopped: the text received so far is kept."));
        const QString kept = f.text();
        // Records that arrived on the last passes may not have been read yet, so up to two of the
        // 200 may be missing.
        QVERIFY(kept.count(u'\n') >= StopAt - 2);
        // The kept text has to be an unbroken beginning of what was sent. A lost, doubled or
        // reordered byte before its end makes this fail.
        QVERIFY(
            QString::fromLatin1(record.repeated(StopAt)).replace("\r\n", "\n").startsWith(kept));
        QVERIFY(f.saveAndPrintEnabled());
        QCOMPARE(f.button("btnRetrieve")->text(), QStringLiteral("R&etrieve"));
        QVERIFY(!f.exchange.CommBusy());
    }

    // Only a download that saw its end mark leaves the meter done talking.
    void howTheDownloadEndedDecidesWhetherTheLineIsDirty_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("unplugAt"); // 0: never
        QTest::addColumn<bool>("dirty");
        QTest::newRow("end mark") << QByteArray("a\r\n#") << 0 << false;
        QTest::newRow("silence before the end mark") << QByteArray("a\r\n") << 0 << true;
        QTest::newRow("device lost") << QByteArray("a\r\n") << 5 << true;
    }
    void howTheDownloadEndedDecidesWhetherTheLineIsDirty() {
        QFETCH(QByteArray, log);
        QFETCH(int, unplugAt);
        QFETCH(bool, dirty);
        DataWindowFixture f;
        f.meter.replyTo("D", log, 2);
        f.pacer.onPass = [&] {
            // The log is in by pass 5 but has no end mark, so the loss of the device comes while
            // the download is still waiting for more.
            if (f.pacer.passes == unplugAt)
                f.meter.unplug();
        };
        f.retrieve();
        QCOMPARE(f.exchange.line().isDirty(), dirty);
    }

    // Stop leaves the meter sending the rest of its log. The next Retrieve
    // waits until it has ended, saying so, and shows only the new log; a
    // meter that never ends makes it fail as a meter not ready, with the reason.
    void theRestOfAStoppedLogIsNeverTheNextOne_data() {
        QTest::addColumn<int>("restBytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::newRow("the rest ends") << 300 << QStringLiteral("new log#") << Retrieved;
        // A drain that fails leaves the box empty and adds its reason, after a blank, to the usual
        // text for a meter that is not ready.
        QTest::newRow("the rest never ends")
            << 3000 << QString() << NotReady + QLatin1Char(' ') + LineQuiet::notQuietReason();
    }
    void theRestOfAStoppedLogIsNeverTheNextOne() {
        QFETCH(int, restBytes);
        QFETCH(QString, text);
        QFETCH(QString, status);
        DataWindowFixture f;
        f.form.show();
        const QByteArray record = "09/24/27  14:05:09      12.3\r\n";
        // Ten records of 30 bytes at 5 passes each would take about 1500 passes. Stop comes at
        // pass 20, when only a few bytes are in.
        f.meter.replyTo("D", record.repeated(10), 2, 5);
        f.pacer.onPass = [&] {
            if (f.pacer.passes == 20)
                QTest::mouseClick(f.button("btnRetrieve"), Qt::LeftButton);
        };
        f.retrieve();
        QCOMPARE(f.status(),
                 QStringLiteral(" Download stopped: the text received so far is kept."));
        // The download was stopped before its end mark, so the line is dirty. That is what makes
        // the next Retrieve drain it first.
        QVERIFY(f.exchange.line().isDirty());

        // One byte every 40 passes: 300 of them outlast the old log's own
        // schedule, 3000 the drain's limit.
        f.meter.arrive(QByteArray(restBytes, 'r'), 1, 40);
        f.meter.replyTo("D", "new log#");
        // Forgets the first "D", so that the check below sees only what the second Retrieve sends.
        f.meter.written.clear();
        QString whileDraining;
        // Replaces the hook that pressed Stop and keeps the first status seen, which is the one
        // shown while draining. Later ones do not overwrite it.
        f.pacer.onPass = [&] {
            if (whileDraining.isEmpty())
                whileDraining = f.status();
        };
        f.retrieve();
        QCOMPARE(whileDraining, QStringLiteral(" Waiting for the 740QX to stop sending..."));
        QCOMPARE(f.text(), text);
        // The "D" goes out only after the line has gone quiet. If it never does, nothing is sent.
        QCOMPARE(f.meter.written, QByteArray(text.isEmpty() ? "" : "D"));
        QCOMPARE(f.status(), status);
        // The new log ended with its mark, which leaves the line clean. After a failed drain it
        // stays dirty, so the next attempt has to drain again.
        QCOMPARE(f.exchange.line().isDirty(), text.isEmpty());
    }

    void aBusyLineLeavesTheWindowAsItWas() {
        DataWindowFixture f;
        f.box()->setFileBytes("earlier log");
        // Retrieve is called while another holder has the line, so it is refused before it empties
        // the box or writes a byte. The result tells that the line could be taken for the test.
        QVERIFY(f.exchange.whileHoldingLine([&f] { f.retrieve(); }));
        QCOMPARE(f.status(), QStringLiteral(" ") + CommandExchange::busyMessage());
        QCOMPARE(f.text(), QStringLiteral("earlier log"));
        QVERIFY(f.meter.written.isEmpty());
    }

    void anUnpluggedAdapterEndsTheDownloadAndKeepsWhatArrived() {
        DataWindowFixture f;
        f.meter.replyTo("D", "09/24/27 1.0\r\n", 2);
        f.pacer.onPass = [&f] {
            // All 14 bytes are in before pass 5, so the text is complete up to its line end and
            // only the end mark is missing.
            if (f.pacer.passes == 5)
                f.meter.unplug();
        };
        f.retrieve();
        // The loss ends the download on the same pass; the idle limit does not have to run out
        // first.
        QCOMPARE(f.pacer.passes, 5);
        QCOMPARE(f.text(), QStringLiteral("09/24/27 1.0\n"));
        // A lost link has its own status text, so it is not mistaken for the silence that counts
        // as a finished download.
        QCOMPARE(
            f.status(),
            QStringLiteral(" The link to the 740QX was lost. The data received so far is shown."));
        QVERIFY(f.saveAndPrintEnabled());
    }
};

QTEST_MAIN(TestLogDownload)
#include "tst_logdata_download.moc"
