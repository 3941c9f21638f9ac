// SPDX-License-Identifier: GPL-3.0-or-later
#include "poll_reply.h"
#include "run_fixture.h"
#include "shown_text.h"

#include <QPointer>

// The tests step the poll themselves, one tick at a time, instead of waiting out the timer's
// second. A tick that asks the meter adds one "P" to meter.written, so that buffer shows both what
// was sent and how many exchanges took place.
class TestRunPoll : public QObject {
    Q_OBJECT
private slots:
    void opensPollingAndShowsTheFirstReadingOnTheNextTick() {
        RunBench bench;
        bench.open();
        QCOMPARE(bench.form->windowTitle(), QStringLiteral("Run Window"));
        QCOMPARE(bench.status(), QStringLiteral("Attempting to communicate."));
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Stop"));
        QVERIFY(bench.timer()->isActive());
        QCOMPARE(bench.timer()->interval(), 1000);
        // Opening starts the timer but sends nothing; the first request goes out with the first
        // tick.
        QVERIFY(bench.meter.written.isEmpty());

        bench.tickWith("12.3");
        QCOMPARE(bench.meter.written, QByteArray("P"));
        QCOMPARE(bench.status(), QStringLiteral("12.3 ppm"));
        QCOMPARE(bench.form->series().ReadingCount(), 1);
        QCOMPARE(bench.form->series().at(0), 12.3f);
    }

    void readingIsShownAsReceivedAndStoredAsANumber_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("european");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("stored");
        QTest::newRow("decimal") << QByteArray("12.3") << false << "12.3 ppm" << 12.3f;
        // The European setting changes the label alone: "12.3" is shown as "12,3" and still stored
        // as 12.3.
        QTest::newRow("european comma") << QByteArray("12.3") << true << "12,3 ppm" << 12.3f;
        // The blank that pads the reply to four characters stays in the label and does not disturb
        // the number.
        QTest::newRow("leading blank") << QByteArray(" 0.0") << false << " 0.0 ppm" << 0.0f;
        QTest::newRow("european whole") << QByteArray(" 123") << true << " 123 ppm" << 123.0f;
        // The comma replaces the point in the text, before any thought of its being a number. A
        // reply that is no number is stored as 0 and counts as a reading, and the poll goes on.
        QTest::newRow("not a number") << QByteArray("ab.c") << true << "ab,c ppm" << 0.0f;
        QTest::newRow("longer reply") << QByteArray("1.5\r\n") << false << "1.5 ppm" << 1.5f;
    }
    void readingIsShownAsReceivedAndStoredAsANumber() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, european);
        QFETCH(QString, shown);
        QFETCH(float, stored);
        RunBench bench;
        bench.defs.Setup.European = european ? 1 : 0;
        bench.open();
        bench.tickWith(reply);
        QCOMPARE(bench.status(), shown);
        QCOMPARE(bench.form->series().ReadingCount(), 1);
        QCOMPARE(bench.form->series().at(0), stored);
        // The place after the last reading holds EndMarker, so the end of the series can be found
        // without the count.
        QCOMPARE(bench.form->series().at(1), RunSeries::EndMarker);
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Stop"));
    }

    // A flood on the line must never become a label's text: laying out a
    // megabyte of it froze the window for seconds.
    void aFloodedReplyShowsOneShortLine_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // The first line alone is taken: 12.3 is shown and stored, and the 99.9 lines after it add
        // no readings.
        QTest::newRow("lines") << QByteArray("12.3\r\n99.9\r\n99.9\r\n9") << "12.3 ppm" << 1;
        // Six bytes repeated 350000 times make 2,100,000 bytes. Such a burst is given up like a
        // missing reply and stores nothing, although its first line is a good reading.
        QTest::newRow("2 MB burst")
            << QByteArray("12.3\r\n").repeated(350000) << "Wait exceeded!" << 0;
    }
    void aFloodedReplyShowsOneShortLine() {
        QFETCH(QByteArray, reply);
        RunBench bench;
        bench.open();
        bench.form->show();
        // A minimised window also puts the reading in its caption, so the flood is tried on that
        // path too.
        bench.form->showMinimized();
        bench.tickWith(reply);
        QTEST(bench.status(), "shown");
        // QTEST compares with the column of that name and needs the same type on both sides, hence
        // the cast to the column's int.
        QTEST(int(bench.form->series().ReadingCount()), "stored");
        QVERIFY(bench.control<QLabel>("StatOutput")->width() < bench.form->width());
    }

    // A reply that is no number is shown as received, never rendered as HTML.
    void replyLookingLikeHtmlIsShownAsItIs() {
        RunBench bench;
        bench.open();
        bench.tickWith("<img src=x>");
        // Checks what the label displays; the text it was given would read the same whether or not
        // the tag was rendered.
        QCOMPARE(textShownBy(*bench.control<QLabel>("StatOutput")),
                 QStringLiteral("<img src=x> ppm"));
    }

    void statusShowsTheFirstLineOfAReplyCutShort_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("european");
        QTest::addColumn<QString>("shown");
        const QString ellipsis = QString(QChar(0x2026));
        QTest::newRow("many lines")
            << QByteArray("12.3\r\n").repeated(300000) << false << "12.3 ppm";
        // A bare line feed ends the first line just as a carriage return and line feed do, so 2.5
        // is dropped.
        QTest::newRow("line feeds") << QByteArray("1.5\n2.5") << true << "1,5 ppm";
        // The cut keeps 32 characters, three of the number and 29 of the x's, and the ellipsis and
        // the unit come after them.
        QTest::newRow("one long line") << "4.5" + QByteArray(2 * 1024 * 1024, 'x') << true
                                       << "4,5" + QString(29, u'x') + ellipsis + " ppm";
        // A reply of exactly MaxReplyShown characters is kept whole and gets no ellipsis; this row
        // guards the limit against being off by one.
        QTest::newRow("just fits")
            << QByteArray(MaxReplyShown, '7') << false << QString(MaxReplyShown, u'7') + " ppm";
        // An empty first line is not skipped in favour of the next: 7.5 is ignored and the unit
        // stands alone after its blank.
        QTest::newRow("blank first line") << QByteArray("\r\n7.5") << false << " ppm";
    }
    void statusShowsTheFirstLineOfAReplyCutShort() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, european);
        QTEST(readingStatusText(reply, european), "shown");
    }

    void failureStopsThePollUntilGo_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not in run screen") << "lamp"
                                           << "QX is not in the run screen!";
        QTest::newRow("no reply") << "silent"
                                  << "Wait exceeded!";
        QTest::newRow("no CTS") << "cts"
                                << "740QX is not ready.";
        QTest::newRow("port gone") << "unplugged"
                                   << "740QX is not ready.";
        QTest::newRow("line busy") << "busy"
                                   << "740QX is busy.";
    }
    void failureStopsThePollUntilGo() {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        RunBench bench;
        bench.open();
        // One good reading comes first, so the count of 1 after the failure shows both that it was
        // kept and that the failed poll stored nothing.
        bench.tickWith("12.3");
        if (failure == u"lamp")
            bench.meter.replyTo("P", "LAMP");
        else if (failure == u"silent")
            bench.meter.replyTo("P", "");
        else if (failure == u"cts")
            bench.meter.setCts(false);
        else if (failure == u"unplugged")
            bench.meter.unplug();
        // The line must be held while the tick runs, so the tick is made inside the callback. The
        // other failures are set up beforehand and last through a plain tick.
        if (failure == u"busy")
            QVERIFY(bench.exchange.whileHoldingLine([&] { bench.tick(); }));
        else
            bench.tick();
        QCOMPARE(bench.status(), shown);
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Go"));
        QCOMPARE(bench.form->series().ReadingCount(), 1);

        // Stopped: the timer ticks on, asks nothing and says so.
        const QByteArray written = bench.meter.written;
        bench.tick();
        QCOMPARE(bench.status(), QStringLiteral("Stopped!"));
        QCOMPARE(bench.meter.written, written);
        QVERIFY(bench.timer()->isActive());
    }

    void stopAndGo() {
        RunBench bench;
        bench.open();
        bench.tickWith("12.3");
        bench.click("btnStop");
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Go"));
        // Stopping leaves the last reading on the label; the next tick is what replaces it with
        // "Stopped!".
        QCOMPARE(bench.status(), QStringLiteral("12.3 ppm"));
        bench.tick();
        QCOMPARE(bench.status(), QStringLiteral("Stopped!"));
        QCOMPARE(bench.meter.written, QByteArray("P"));

        // The same button is Stop and Go, so a second click starts the poll again, and the new
        // reading is added to the earlier one rather than starting a new series.
        bench.click("btnStop");
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Stop"));
        QCOMPARE(bench.status(), QStringLiteral("Attempting to communicate."));
        bench.tickWith("45.6");
        QCOMPARE(bench.status(), QStringLiteral("45.6 ppm"));
        QCOMPARE(bench.form->series().ReadingCount(), 2);
        QVERIFY(bench.prompts.messages.isEmpty());
    }

    void fullSeriesDropsTheNextReadingAndRefusesGoUntilClear() {
        RunBench bench;
        bench.open();
        // The replies run from 0 to 99 over and over, padded to four characters. The last has i =
        // 1799, and 1799 % 100 gives "  99", which tells it apart from the one before.
        for (int i = 0; i < RunSeries::Capacity; ++i)
            bench.tickWith(QByteArray::number(i % 100).rightJustified(4, ' '));
        QCOMPARE(bench.form->series().ReadingCount(), 1800);
        QCOMPARE(bench.status(), QStringLiteral("  99 ppm"));
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Stop"));

        // One more exchange, its reading dropped, the last one still shown.
        bench.tickWith("77.7");
        // One byte is sent for an exchange, so 1801 bytes are the 1800 stored readings plus the
        // one that found the series full. Being full is noticed at that extra poll, not when the
        // last place is filled.
        QCOMPARE(bench.meter.written.size(), 1801);
        QCOMPARE(bench.form->series().ReadingCount(), 1800);
        QCOMPARE(bench.form->series().at(1799), 99.0f);
        QCOMPARE(bench.status(), QStringLiteral("  99 ppm"));
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Go"));

        bench.click("btnStop");
        QCOMPARE(bench.prompts.messages.size(), 1);
        QCOMPARE(bench.prompts.messages[0].text, QStringLiteral("Press clear to continue."));
        QCOMPARE(bench.prompts.messages[0].buttons, UserPrompts::Buttons::Ok);
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Go"));
        // The refused Go must not have restarted the poll behind the unchanged caption, so this
        // tick may send nothing.
        bench.tick();
        QCOMPARE(bench.meter.written.size(), 1801);

        // No answer is queued for the question Clear asks, and the scripted prompt then gives OK.
        // Clear leaves the poll stopped, so Go has to be clicked afterwards.
        bench.click("btnClear");
        bench.click("btnStop");
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Stop"));
        bench.tickWith("12.3");
        QCOMPARE(bench.form->series().ReadingCount(), 1);
        QCOMPARE(bench.status(), QStringLiteral("12.3 ppm"));
    }

    void minimisedWindowShowsTheReadingInItsCaption() {
        RunBench bench;
        bench.open();
        bench.form->show();
        bench.tickWith("12.3");
        QCOMPARE(bench.form->windowTitle(), QStringLiteral("Run Window"));
        bench.form->showMinimized();
        bench.tickWith("23.4");
        QCOMPARE(bench.form->windowTitle(), QStringLiteral("23.4 ppm"));
        // Restoring the window brings its title back at once, without waiting for another tick.
        bench.form->showNormal();
        QCOMPARE(bench.form->windowTitle(), QStringLiteral("Run Window"));
    }

    void scrolledChartStaysPutUntilChartAndTheNextReading() {
        RunBench bench;
        bench.open();
        for (int i = 0; i < 100; ++i)
            bench.tickWith("10.0");
        QCOMPARE(bench.form->series().ViewIndex(), 99);
        bench.click("btnBack1");
        // This reading goes to index 100, yet the view stays at 98, where Back moved it from 99.
        bench.tickWith("20.0");
        QCOMPARE(bench.form->series().ViewIndex(), 98);
        QVERIFY(!bench.form->series().FollowLatest());

        bench.click("btnFollow");
        // Chart does not move the view itself. The next reading does: it is number 102, so the
        // view goes to index 101.
        QCOMPARE(bench.form->series().ViewIndex(), 98);
        bench.tickWith("30.0");
        QCOMPARE(bench.form->series().ViewIndex(), 101);
    }

    void windowDeletedWhileItsExchangeWaitsEndsTheTickQuietly() {
        RunBench bench;
        // The form is made here rather than taken from the bench because it is deleted halfway
        // through a tick; the QPointer turns null when that happens, so it can be tested
        // afterwards.
        QPointer<Run_form> form = new Run_form(
            bench.defs, {bench.meter, bench.pacer, bench.exchange, bench.connected}, bench.prompts);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        // The delayed reply keeps the exchange waiting, so the tenth pass comes while the tick is
        // still running and the form is deleted under it.
        bench.meter.replyTo("P", "12.3", 50);
        // What a deferred delete served inside the exchange's wait does.
        bench.pacer.onPass = [&] {
            if (bench.pacer.passes == 10)
                delete form.data();
        };
        // Invoking the timer's signal runs the tick inside this call, so the deletion and the
        // return from the exchange are both over when it comes back.
        QVERIFY(QMetaObject::invokeMethod(form->findChild<QTimer *>("tmrPPM"), "timeout"));
        QVERIFY(form.isNull());
        // The exchange outlives the form and must have let go of the line, or later users of it
        // would find it busy.
        QVERIFY(!bench.exchange.CommBusy());
    }
};

QTEST_MAIN(TestRunPoll)
#include "tst_run_poll.moc"
