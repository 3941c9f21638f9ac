// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's log download and poll away from the command line: the
// progress they print, Ctrl+C turned into a stop, the download and the poll
// against the in-memory meter.
#include "download_progress.h"
#include "log_download_job.h"
#include "memory_line.h"
#include "poll_job.h"
#include "stop_signals.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace {
// What a progress printer wrote, read back from a memory stream.
class CapturedStream {
public:
    // The stream keeps the addresses of m_buffer and m_size and writes to them later, so the
    // object has to stay where it was built.
    CapturedStream() { m_stream = open_memstream(&m_buffer, &m_size); }
    ~CapturedStream() {
        // Closing comes first: it flushes and may still move the buffer. The buffer that
        // open_memstream allocated is the caller's to free, and only after that.
        std::fclose(m_stream);
        std::free(m_buffer);
    }
    // The stream stays owned here; a printer that borrows it must not close it.
    FILE *stream() const { return m_stream; }
    QByteArray text() {
        // m_buffer and m_size are only brought up to date by a flush or a close, so reading them
        // without this could give stale text. The QByteArray below is a copy, which later writes
        // leave alone.
        std::fflush(m_stream);
        return QByteArray(m_buffer, qsizetype(m_size));
    }

private:
    char *m_buffer = nullptr;
    // Counts the bytes written, without the null byte that open_memstream keeps after them.
    size_t m_size = 0;
    FILE *m_stream = nullptr;
};

using Updates = QList<QPair<qint64, qint64>>; // bytes, lines

// A log of `lines` readings as the meter sends it, with its end mark.
QByteArray meterLog(int lines) {
    // The heading is 16 bytes and a row 29 plus the digits of its index, so meterLog(2) is 16 + 2
    // * 30 + 1 = 77 bytes and meterLog(200) is 6307.
    QByteArray log = "740QX DATA LOG\r\n";
    for (int i = 0; i < lines; ++i)
        log += QByteArray::number(i) + " 09/24/27  14:05:09     1.5\r\n";
    return log + '#';
}
} // namespace

// A slot ending in _data fills the table for the slot of the same name, which runs once per row.
// Meter tests build their own MemoryLine, so scripted replies and written bytes do not carry over;
// signal handling belongs to the whole process and does.
class TestCliJobs : public QObject {
    Q_OBJECT

private slots:
    void progressLines_data() {
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<Updates>("updates");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QByteArray>("printed");
        // Of 200 expected lines, 10 are 5 % and print nothing, 25 are 12 % and print 10%, 60 print
        // 30%. At 200 the count is full but held at 90%, 230 adds nothing, and finish(true) prints
        // the 100%.
        QTest::newRow("a line at every tenth, 100 % only at the end mark")
            << qint64(200) << Updates{{10, 10}, {100, 25}, {200, 60}, {300, 200}, {310, 230}}
            << true
            << QByteArray("qxlink-cli: Log download: 10%\nqxlink-cli: Log download: 30%\n"
                          "qxlink-cli: Log download: 90%\nqxlink-cli: Log download: 100%\n");
        // 15 of 100 lines pass one tenth; finish(false) then adds no line of its own.
        QTest::newRow("cut short: no 100 %") << qint64(100) << Updates{{10, 15}} << false
                                             << QByteArray("qxlink-cli: Log download: 10%\n");
        // An expected count of 0 means the total is unknown. 999 lines print nothing, 2500 print
        // the last full thousand, 2600 cross no new one, and finish gives the exact count.
        QTest::newRow("no total: every thousand lines, and the count at the end")
            << qint64(0) << Updates{{10, 999}, {20, 1000}, {30, 2500}, {40, 2600}} << true
            << QByteArray("qxlink-cli: Log download: 1000 lines received\n"
                          "qxlink-cli: Log download: 2000 lines received\n"
                          "qxlink-cli: Log download: 2600 lines received\n");
    }
    void progressLines() {
        QFETCH(qint64, expected);
        // The alias Updates is needed here: the commas inside the template type would split the
        // macro's arguments.
        QFETCH(Updates, updates);
        QFETCH(bool, complete);
        QFETCH(QByteArray, printed);
        CapturedStream out;
        DownloadProgress progress(DownloadProgress::Style::Lines, out.stream(), expected);
        for (const auto &[bytes, lines] : updates)
            progress.update(bytes, lines);
        progress.finish(complete);
        QCOMPARE(out.text(), printed);
    }

    void progressBarRedrawsOneLine() {
        CapturedStream out;
        DownloadProgress progress(DownloadProgress::Style::Bar, out.stream(), 200);
        // 100 of 200 lines fill 15 of the 30 cells, and 4000 bytes show as 4.0 kB, so a kB is 1000
        // bytes here.
        progress.update(4000, 100);
        progress.update(8100, 200);
        progress.finish(true);
        const QByteArray text = out.text();
        QCOMPARE(text.count('\n'), 1);
        QVERIFY(text.endsWith('\n'));
        // Without its closing newline the text splits at the carriage returns into an empty first
        // part and three drawings: two updates and the finish.
        const QList<QByteArray> drawn = text.chopped(1).split('\r');
        QCOMPARE(drawn.size(), 4); // nothing before the first carriage return
        QVERIFY2(drawn[1].contains(" 50% [###############...............] 100 lines, 4.0 kB"),
                 drawn[1].constData());
        QVERIFY2(drawn[2].contains(" 99% ["), drawn[2].constData()); // not yet at the end mark
        QVERIFY2(drawn[3].contains("100% [" + QByteArray(30, '#') + "]"), drawn[3].constData());
    }

    void quietPrintsNothing() {
        CapturedStream out;
        QCOMPARE(DownloadProgress::styleFor(out.stream(), true), DownloadProgress::Style::Off);
        // A memory stream is not a terminal, so a bar that redraws itself is not chosen.
        QCOMPARE(DownloadProgress::styleFor(out.stream(), false), DownloadProgress::Style::Lines);
        // All 10 expected lines arrive and the download completes, so the silence can only come
        // from the style.
        DownloadProgress progress(DownloadProgress::Style::Off, out.stream(), 10);
        progress.update(100, 10);
        progress.finish(true);
        QCOMPARE(out.text(), QByteArray());
    }

    // The signal reaches the event loop, and the earlier handler comes back.
    void signalsBecomeStops_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        // The status is 128 plus the signal number: 128 + 2 for SIGINT, 128 + 15 for SIGTERM.
        QTest::newRow("Ctrl+C") << SIGINT << 130;
        QTest::newRow("SIGTERM") << SIGTERM << 143;
    }
    void signalsBecomeStops() {
        QFETCH(int, signal);
        QFETCH(int, status);
        struct sigaction ignore {
        }, before{};
        // Ignoring the signal gives an earlier handling that differs from the default, so the
        // check after the block can tell a true restore from a mere reset.
        ignore.sa_handler = SIG_IGN;
        QCOMPARE(sigaction(signal, &ignore, &before), 0);
        {
            StopSignals stops;
            QVERIFY(stops.isActive());
            StopSignals second; // the first keeps the pipe
            QVERIFY(!second.isActive());
            QSignalSpy asked(&stops, &StopSignals::stopAsked);
            // raise returns only after the handler has run, so both signals are caught before the
            // event loop turns.
            QCOMPARE(std::raise(signal), 0);
            QCOMPARE(std::raise(signal), 0);
            QVERIFY(asked.wait(5000));
            // One more turn gives a second emission the chance to show up before the count is
            // checked.
            QCoreApplication::processEvents();
            QCOMPARE(asked.size(), 1); // told once
            QCOMPARE(asked[0][0].toInt(), signal);
            QCOMPARE(stops.caught(), signal);
            QCOMPARE(StopSignals::exitStatus(stops.caught()), status);
        }
        struct sigaction after {};
        // With no new action given, sigaction only reports the current one.
        QCOMPARE(sigaction(signal, nullptr, &after), 0);
        QVERIFY(after.sa_handler == SIG_IGN);
        QCOMPARE(sigaction(signal, &before, nullptr), 0);
    }

    void downloadToTheEndMark() {
        MemoryLine line;
        // The meter reports free units out of 4095, so 4093 makes 2 expected lines, as many as
        // meterLog(2) holds.
        line.meter.replyTo("C", "4093"); // two units used
        line.meter.replyTo("D", meterLog(2), 3, 1);
        LogDownloadJob job(line.meter, line.pacer, line.exchange);
        CapturedStream progress;
        const LogDownloadJob::Outcome outcome =
            job.run(DownloadProgress::Style::Lines, progress.stream());
        QVERIFY(!outcome.refusal);
        QCOMPARE(outcome.end, DownloadEnd::EndMark);
        QCOMPARE(outcome.stopSignal, 0);
        QCOMPARE(line.meter.written, QByteArray("CD"));
        QCOMPARE(job.received(), meterLog(2));
        QCOMPARE(job.text().fileBytes(), meterLog(2));
        QVERIFY(!line.exchange.line().isDirty());
        QVERIFY2(progress.text().endsWith("qxlink-cli: Log download: 100%\n"),
                 progress.text().constData());
    }

    void expectedLinesFromTheFreeMemory_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("lines");
        QTest::newRow("half used") << QByteArray("2047") << qint64(2048);
        QTest::newRow("empty") << QByteArray("4095") << qint64(0);
        QTest::newRow("full") << QByteArray("0000") << qint64(4095);
        // A reply that is no number gives 0, the same as an empty log: progress then counts lines
        // instead of showing percentages.
        QTest::newRow("refused") << QByteArray("NOPE") << qint64(0);
        // Taken at face value, 9999 would give 4095 - 9999, a negative total.
        QTest::newRow("beyond the scale") << QByteArray("9999") << qint64(0);
        // Here the subtraction would give 4096, one more than the full scale.
        QTest::newRow("below it") << QByteArray("-001") << qint64(0);
    }
    void expectedLinesFromTheFreeMemory() {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, lines);
        MemoryLine line;
        line.meter.replyTo("C", reply);
        QCOMPARE(LogDownloadJob::expectedLines(line.exchange), lines);
    }

    void silentMeterGivesNoTotal() {
        MemoryLine line;
        // No reply is scripted, so the question goes unanswered; the single C below shows it is
        // not repeated.
        QCOMPARE(LogDownloadJob::expectedLines(line.exchange), 0);
        QCOMPARE(line.meter.written, QByteArray("C"));
    }

    // Ctrl+C halfway: what came is kept, and the rest of the log, still
    // coming, is waited out before the job returns.
    void stoppedMidDownloadDrainsTheLine() {
        MemoryLine line;
        line.meter.replyTo("C", "NOPE");
        line.meter.replyTo("D", meterLog(200), 3, 2);
        bool raised = false;
        line.pacer.onPass = [&] {
            // The flag keeps the signal to one, "CD" means the log has been asked for, and the
            // pass count lets part of it arrive first.
            if (!raised && line.meter.written == "CD" && line.pacer.passes > 1000) {
                raised = true;
                // The job must be catching signals by now, since SIGINT's default handling would
                // end the test program.
                std::raise(SIGINT);
            }
            QCoreApplication::processEvents(); // as the real pacer serves events
        };
        LogDownloadJob job(line.meter, line.pacer, line.exchange);
        CapturedStream progress;
        const LogDownloadJob::Outcome outcome =
            job.run(DownloadProgress::Style::Off, progress.stream());
        QCOMPARE(outcome.end, DownloadEnd::Stopped);
        QCOMPARE(outcome.stopSignal, SIGINT);
        QVERIFY(outcome.lineQuiet);
        QVERIFY(!line.exchange.line().isDirty());
        QVERIFY(job.received().size() > 100);
        QVERIFY(job.received().size() < meterLog(200).size());
        // What was kept is an unbroken beginning of the log, with nothing lost or mixed in.
        QVERIFY(meterLog(200).startsWith(job.received()));
        QCOMPARE(line.meter.inBufferCount(), 0); // the rest was dropped
    }

    void stoppedBeforeTheLogIsAskedFor() {
        MemoryLine line;
        line.meter.replyTo("C", "4000", 5);
        line.meter.replyTo("D", meterLog(2));
        line.pacer.onPass = [&] {
            // The pass count equals 2 once, so one signal is raised, while the job is still at the
            // free memory question.
            if (line.pacer.passes == 2)
                std::raise(SIGTERM);
            QCoreApplication::processEvents();
        };
        LogDownloadJob job(line.meter, line.pacer, line.exchange);
        CapturedStream progress;
        const LogDownloadJob::Outcome outcome =
            job.run(DownloadProgress::Style::Lines, progress.stream());
        QCOMPARE(outcome.end, DownloadEnd::Stopped);
        QCOMPARE(outcome.stopSignal, SIGTERM);
        QCOMPARE(line.meter.written, QByteArray("C")); // no "D"
        QVERIFY(job.received().isEmpty());
        QVERIFY(!line.exchange.line().isDirty());
    }

    void meterNotReady() {
        MemoryLine line;
        line.meter.replyTo("C", "4000");
        line.meter.setCts(false);
        LogDownloadJob job(line.meter, line.pacer, line.exchange);
        CapturedStream progress;
        const LogDownloadJob::Outcome outcome =
            job.run(DownloadProgress::Style::Lines, progress.stream());
        QCOMPARE(outcome.refusal, LogFetch::Refusal::NotReady);
        // Only the log request is ruled out; whether the free memory was asked for is left open.
        QVERIFY(!line.meter.written.contains('D'));
    }

    void pollUntilTheCount() {
        MemoryLine line;
        line.meter.replyTo("P", " 1.5");
        PollJob job(line.exchange, 3, std::chrono::milliseconds(10));
        QDateTime clock(QDate(2027, 9, 24), QTime(14, 5, 9));
        // Each call moves the clock on by a second before returning it, so the third reading's
        // 14:05:12 also shows that the job asks once per reading.
        job.setClock([&] { return clock = clock.addSecs(1); });
        QList<QPair<QDateTime, float>> readings;
        const PollJob::Outcome outcome = job.run([&](const QDateTime &at, float value) {
            readings.append({at, value});
        });
        QCOMPARE(outcome.readings, 3);
        QVERIFY(!outcome.failure);
        QCOMPARE(line.meter.written, QByteArray("PPP"));
        QCOMPARE(readings.size(), 3);
        // 1.5 is exact in binary, so comparing for equality is sound.
        QCOMPARE(readings[0].second, 1.5f);
        QCOMPARE(readings[2].first, QDateTime(QDate(2027, 9, 24), QTime(14, 5, 12)));
    }

    void pollStopsOnTheWindowsFailures_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("failure");
        QTest::newRow("off the run screen")
            << QByteArray("LAMP") << QStringLiteral("QX is not in the run screen!");
        QTest::newRow("silent") << QByteArray() << QStringLiteral("Wait exceeded!");
    }
    void pollStopsOnTheWindowsFailures() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, failure);
        MemoryLine line;
        // The first poll uses up this reply; the second meets the row's reply, or silence when the
        // row is empty.
        line.meter.replyOnceTo("P", " 2.0");
        if (!reply.isEmpty())
            line.meter.replyTo("P", reply);
        // A count of 0 sets no limit, so here the run ends through the failure.
        PollJob job(line.exchange, 0, std::chrono::milliseconds(10));
        int readings = 0;
        const PollJob::Outcome outcome = job.run([&](const QDateTime &, float) { ++readings; });
        QCOMPARE(readings, 1);
        QCOMPARE(outcome.readings, 1);
        QCOMPARE(outcome.failure, failure);
    }

    void pollStoppedBySignalWhileWaiting() {
        MemoryLine line;
        line.meter.replyTo("P", " 0.0");
        PollJob job(line.exchange, 0, std::chrono::milliseconds(60000));
        // The timer can fire only while job.run serves events. At 100 ms it falls in the 60 second
        // wait after the first reading, so a prompt return shows that a stop cuts the wait short.
        QTimer::singleShot(100, [] { std::raise(SIGINT); });
        const PollJob::Outcome outcome = job.run([](const QDateTime &, float) {});
        QCOMPARE(outcome.stopSignal, SIGINT);
        QCOMPARE(outcome.readings, 1);
        // A stop asked for by signal is reported in stopSignal alone, not as a failure.
        QVERIFY(!outcome.failure);
    }
};

// The tests need an event loop for timers and signals but no windows, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestCliJobs)
#include "tst_cli_jobs.moc"
