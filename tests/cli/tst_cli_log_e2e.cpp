// SPDX-License-Identifier: GPL-3.0-or-later
// qxlink-cli's log download and poll as a script runs them, against
// qx740-sim on a pseudo-terminal: the files byte for byte as the data window
// writes them for the same log, the records store, a meter that does not
// answer, and Ctrl+C in the middle of either.
#include "cli_process.h"
#include "command_exchange.h"
#include "dat_form.h"
#include "event_loop_pacer.h"
#include "log_text_view.h"
#include "qt_serial_port.h"
#include "recording_printer.h"
#include "records_location.h"
#include "records_store.h"
#include "scripted_prompts.h"
#include "setup_fixture.h"
#include "sim_process.h"
#include "stored_events.h"
#include "trace_lines.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {
// The settings the simulator starts with: logging off, so that the log holds
// the same records for every download of a test.
QByteArray notLogging() {
    QByteArray block = handMadeBlock();
    block.replace(45, 4, QByteArray(4, '\0')); // the log interval's wire value
    return block;
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Alarm levels unlike the loaded settings' (100 ppm both): Peak 50, and the
// fixture's STEL 45. The simulator's log reaches about 120 ppm. Every text
// agrees with its value, so that one read of the block is believed.
QByteArray peakAlarm50() {
    QByteArray block = notLogging();
    block.replace(3, 4, "0050");
    block.replace(8, 4, QByteArray::fromHex("42480000")); // its wire value, 50.0
    block.replace(39, 5, "00:00");                        // the log interval, as logging off
    return block;
}

// The report's words, with blanks made one: the layout may break rows over lines.
QString pdfText(const QString &path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// The simulator with its state in `home`, holding `records` log records.
bool startSim(SimProcess &sim, const CliHome &home, int records, const QStringList &more = {},
              const QByteArray &settingsBlock = notLogging()) {
    const QString state = home.path() + QStringLiteral("/meter");
    QDir().mkpath(state);
    QFile settings(state + QStringLiteral("/settings.bin"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(settingsBlock) != 113)
        return false;
    settings.close();
    return sim.start(
        QStringList{"--baud", "9600", "--state", state, "--log-records", QString::number(records)} +
        more);
}

QStringList on(const SimProcess &sim, const QStringList &command) {
    return QStringList{"--port", sim.devicePath(), "--baud", "9600"} + command;
}

// qxlink-cli started in the background, for a signal in the middle.
struct RunningCli {
    QProcess process;
    RunningCli(const CliHome &home, const QStringList &arguments) {
        process.setProcessEnvironment(home.environment());
        process.start(QStringLiteral(QXLINK_CLI_PATH), arguments);
    }
    ~RunningCli() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Waits, at most `seconds`, until the standard error so far holds `text`.
    bool waitForError(const QByteArray &text, int seconds) {
        QDeadlineTimer deadline(seconds * 1000);
        while (!m_err.contains(text) && !deadline.hasExpired()) {
            process.waitForReadyRead(100);
            m_err += process.readAllStandardError();
        }
        return m_err.contains(text);
    }
    bool waitForOutputLines(int lines, int seconds) {
        QDeadlineTimer deadline(seconds * 1000);
        while (m_out.count('\n') < lines && !deadline.hasExpired()) {
            process.waitForReadyRead(100);
            m_out += process.readAllStandardOutput();
        }
        return m_out.count('\n') >= lines;
    }
    void signal(int number) { ::kill(pid_t(process.processId()), number); }
    CliResult finish(int seconds) {
        CliResult result;
        if (!process.waitForFinished(seconds * 1000))
            return result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = m_out + process.readAllStandardOutput();
        result.err = m_err + process.readAllStandardError();
        return result;
    }

private:
    QByteArray m_out;
    QByteArray m_err;
};

QList<RecordEvent> recordedLogs(const CliHome &home) {
    RecordsStore store(localRecordsLocation(home.recordsFolder()));
    QList<RecordEvent> logs;
    for (const RecordEvent &event : storedEvents(store, "QX740A01"))
        if (event.kind == EventKind::LogDownloaded)
            logs.append(event);
    return logs;
}

const QRegularExpression CsvReading(QStringLiteral(
    "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d),-?\\d+(\\.\\d+)?$"));
} // namespace

class TestCliLogEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // The same log through the data window, then through the command line.
    void downloadSavesAsTheWindowDoes() {
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 60));
        const QString windowRaw = home.path() + "/window.txt";
        const QString windowCsv = home.path() + "/window.csv";
        QByteArray windowReceived;
        {
            QtSerialPort port([&](int) { return sim.devicePath(); });
            port.setSettings(QStringLiteral("9600,n,8,1"));
            port.setRtsEnable(true);
            QVERIFY(port.open());
            EventLoopPacer pacer([&] { return port.handle(); });
            CommandExchange exchange(port, pacer);
            bool connected = true;
            ScriptedPrompts prompts;
            RecordingPrinter printer;
            const SetupRecord setup{};
            Dat_form window({port, pacer, exchange, connected}, setup, prompts, printer);
            connect(&window, &Dat_form::logDownloaded,
                    [&](const QByteArray &text, bool) { windowReceived = text; });
            window.findChild<QPushButton *>("btnRetrieve")->click();
            prompts.fileNames << windowRaw << windowCsv;
            window.findChild<QAction *>("mnuFileItem2")->trigger();
            window.findChild<QAction *>("mnuExportCsv")->trigger();
            port.close();
        }
        QVERIFY(windowReceived.endsWith('#'));

        const QString raw = home.path() + "/raw.txt";
        const QString csv = home.path() + "/cli.csv";
        const QString pdf = home.path() + "/report.pdf";
        const CliResult result =
            runCli(home, on(sim, {"log", "download", "-o", raw, "--csv", csv, "--report", pdf}));
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QCOMPARE(fileBytes(raw), fileBytes(windowRaw));
        QCOMPARE(fileBytes(csv), fileBytes(windowCsv));
        QVERIFY(fileBytes(pdf).startsWith("%PDF-"));
        QVERIFY(result.out.isEmpty() || !result.out.contains('#')); // the text went to the file
        // Not a terminal: progress as lines, the last at the end mark.
        QVERIFY2(result.err.contains("Log download: 50%\n") &&
                     result.err.contains("Log download: 100%\n"),
                 result.err.constData());

        const QList<RecordEvent> logs = recordedLogs(home);
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs[0].payload, windowReceived);
        QCOMPARE(logs[0].recordCount, 60);
        QCOMPARE(logs[0].port, sim.devicePath());
        QCOMPARE(logs[0].baud, 9600);
    }

    // The report compares the readings with the meter's own alarm levels, read
    // after the log; when they cannot be had, the report still comes, with the
    // loaded settings' levels, and a warning says why.
    void reportTakesTheMetersAlarmLevels_data() {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QString>("peak");
        QTest::addColumn<QString>("stel");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("warning");
        QTest::newRow("the meter's levels")
            << QStringList{} << "50.0"
            << "45.0"
            << "Alarm levels from the settings read from QX740A01 at" << QString();
        // The Peak Alarm's text read as 0150 beside its value 50, then right:
        // two reads that differ are not believed.
        QTest::newRow("the settings read twice differently")
            << QStringList{"--fault", "flip-once=4"} << "100.0"
            << "100.0"
            << "Alarm levels from the loaded settings, not from the meter"
            << "differ between two reads — check the cable. The report gives the loaded "
               "settings' alarm levels.";
        // The ID read as QX740A00: another meter's settings than the log's.
        QTest::newRow("settings of another ID than the log's")
            << QStringList{"--fault", "flip-once=91"} << "100.0"
            << "100.0"
            << "Alarm levels from the loaded settings, not from the meter"
            << "The log does not name the 740QX's ID (QX740A00). The report gives the loaded "
               "settings' alarm levels.";
    }
    void reportTakesTheMetersAlarmLevels() {
        QFETCH(QStringList, fault);
        QFETCH(QString, peak);
        QFETCH(QString, stel);
        QFETCH(QString, origin);
        QFETCH(QString, warning);
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 60, fault, peakAlarm50()));
        const QString raw = home.path() + "/raw.txt";
        const QString pdf = home.path() + "/report.pdf";
        const QString trace = home.path() + "/trace.txt";
        const CliResult result = runCli(home, on(sim, {"--json", "--trace", trace, "log",
                                                       "download", "-o", raw, "--report", pdf}));
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const QString err = QString::fromUtf8(result.err);
        if (warning.isEmpty())
            QVERIFY2(!err.contains("alarm levels"), result.err.constData());
        else
            QVERIFY2(err.contains(warning), result.err.constData());
        QCOMPARE(result.documents().value(0)["alarmLevels"].toString(),
                 warning.isEmpty() ? QStringLiteral("meter") : QStringLiteral("loaded settings"));

        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(origin), qPrintable(text));
        const QRegularExpressionMatch peakTime =
            QRegularExpression(QStringLiteral("At or above peak alarm \\(%1 ppm\\) (\\d+:\\d\\d)")
                                   .arg(QRegularExpression::escape(peak)))
                .match(text);
        QVERIFY2(peakTime.hasMatch(), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("At or above STEL alarm (%1 ppm)").arg(stel)),
                 qPrintable(text));
        // Half the log is above 50 ppm: the meter's level finds it.
        if (peak == QStringLiteral("50.0"))
            QVERIFY2(peakTime.captured(1) != QStringLiteral("0:00"), qPrintable(text));
        // The settings are asked for only once the whole log is in, and the
        // log is kept and recorded as it came whatever became of them.
        QByteArray sent;
        QByteArray receivedBeforeRead;
        for (const TraceEvent &event : TraceLines::read(trace).events) {
            if (event.kind == ">")
                sent += QByteArray::fromHex(event.data);
            else if (event.kind == "<" && !sent.contains('S'))
                receivedBeforeRead += QByteArray::fromHex(event.data);
        }
        QVERIFY2(QRegularExpression(QStringLiteral("^XCDS+$"))
                     .match(QString::fromLatin1(sent))
                     .hasMatch(),
                 sent.constData());
        QVERIFY(fileBytes(raw).endsWith("\r\n#"));
        QVERIFY(receivedBeforeRead.endsWith(fileBytes(raw)));
        QCOMPARE(recordedLogs(home).value(0).payload, fileBytes(raw));
    }

    void textAndJsonOnStandardOutput() {
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 20));
        const CliResult text = runCli(home, on(sim, {"--quiet", "log", "download"}));
        QVERIFY2(text.exitCode == 0, text.err.constData());
        QVERIFY(text.out.startsWith("740QX DATA LOG\r\n") || text.out.startsWith("INST ID"));
        QVERIFY(text.out.endsWith("\r\n#"));
        QVERIFY2(!text.err.contains("Log download"), text.err.constData()); // --quiet

        const CliResult json = runCli(home, on(sim, {"--json", "log", "download"}));
        QVERIFY2(json.exitCode == 0, json.err.constData());
        const QList<QJsonObject> documents = json.documents();
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents[0]["command"].toString(), QStringLiteral("log download"));
        QCOMPARE(documents[0]["exit"].toInt(), 0);
        QCOMPARE(documents[0]["end"].toString(), QStringLiteral("end mark"));
        QCOMPARE(documents[0]["readings"].toInt(), 20);
        QCOMPARE(documents[0]["text"].toString().toLatin1(), text.out);
        QCOMPARE(documents[0]["bytes"].toInt(), text.out.size());
        QCOMPARE(recordedLogs(home).size(), 2);
    }

    void meterThatDoesNotAnswer() {
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 20, {"--fault", "silent"}));
        const QString raw = home.path() + "/raw.txt";
        for (const QStringList &command :
             {QStringList{"log", "download", "-o", raw}, QStringList{"poll", "--count", "2"}}) {
            const CliResult result = runCli(home, on(sim, QStringList{"--json"} + command));
            QCOMPARE(result.exitCode, 3);
            QVERIFY2(result.err.contains("Cannot establish connection with 740QX"),
                     result.err.constData());
            QCOMPARE(result.documents().value(0)["exit"].toInt(), 3);
        }
        QVERIFY(!QFile::exists(raw));
        QVERIFY(recordedLogs(home).isEmpty());
    }

    // A log without its end mark, or one that runs on past what the meter can
    // hold, is kept as it came, with status 3 and no record; a whole log whose
    // file cannot be written is recorded all the same, with status 4.
    void downloadEndsBadly_data() {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("recorded");
        QTest::newRow("no end mark")
            << QStringList{"--fault", "nohash"} << QStringLiteral("raw.txt") << 3
            << QByteArray("The 740QX stopped sending before the end of its log. The text "
                          "received so far is kept in")
            << 0;
        // Noise that never ends is cut off past what the meter's 20 records can take.
        QTest::newRow("noise without end")
            << QStringList{"--fault", "noise"} << QStringLiteral("raw.txt") << 3
            << QByteArray("The 740QX sent more than its memory can hold (over 6656 bytes)") << 0;
        QTest::newRow("no such folder") << QStringList{} << QStringLiteral("missing/raw.txt") << 4
                                        << QByteArray("The text could not be saved as") << 1;
    }
    void downloadEndsBadly() {
        QFETCH(QStringList, fault);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        QFETCH(int, recorded);
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 20, fault));
        const QString raw = home.path() + u'/' + output;
        const QString csv = home.path() + "/readings.csv";
        const CliResult result =
            runCli(home, on(sim, {"log", "download", "-o", raw, "--csv", csv}));
        QCOMPARE(result.exitCode, status);
        QVERIFY2(result.err.contains(message), result.err.constData());
        QCOMPARE(recordedLogs(home).size(), recorded);
        if (status == 3) {
            QVERIFY(!fileBytes(raw).isEmpty());
            QVERIFY(!QFile::exists(csv)); // no readings of a log cut short
        }
        if (fault.contains(QStringLiteral("nohash")))
            QVERIFY(fileBytes(raw).endsWith("\r\n"));
    }

    // Ctrl+C halfway: the text so far kept, the rest of the log waited out,
    // so that the next command on the same meter gets its own reply.
    void ctrlCMidDownload() {
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 150)); // about 7 s at 9600 baud
        const QString partial = home.path() + "/partial.txt";
        RunningCli cli(home, on(sim, {"log", "download", "-o", partial}));
        QVERIFY(cli.waitForError("Log download: 10%", 30));
        cli.signal(SIGINT);
        const CliResult stopped = cli.finish(30);
        QCOMPARE(stopped.exitCode, 130);
        QVERIFY2(stopped.err.contains("Download stopped. The text received so far is kept in"),
                 stopped.err.constData());
        QVERIFY2(stopped.err.contains("Waiting for the 740QX to stop sending..."),
                 stopped.err.constData());

        const QString whole = home.path() + "/whole.txt";
        const CliResult next = runCli(home, on(sim, {"log", "download", "-o", whole}));
        QVERIFY2(next.exitCode == 0, next.err.constData());
        const QByteArray kept = fileBytes(partial);
        QVERIFY(kept.size() > 100);
        QVERIFY(!kept.contains('#'));
        QVERIFY(fileBytes(whole).startsWith(kept));
        QVERIFY(fileBytes(whole).endsWith("\r\n#"));
        // Only the whole log is recorded.
        const QList<RecordEvent> logs = recordedLogs(home);
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs[0].recordCount, 150);
    }

    void pollPrintsCsvLines() {
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 0));
        const CliResult result =
            runCli(home, on(sim, {"poll", "--count", "3", "--interval", "0.2"}));
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const QStringList lines = QString::fromLatin1(result.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Time,Reading (ppm)"));
        for (const QString &line : lines.mid(1))
            QVERIFY2(CsvReading.match(line).hasMatch(), qPrintable(line));

        const CliResult json = runCli(home, on(sim, {"--json", "poll", "--count", "2"}));
        QVERIFY2(json.exitCode == 0, json.err.constData());
        const QJsonArray readings = json.documents().value(0)["readings"].toArray();
        QCOMPARE(readings.size(), 2);
        QVERIFY(readings[0].toObject()["ppm"].isDouble());
        QVERIFY(QDateTime::fromString(readings[1].toObject()["time"].toString(), Qt::ISODate)
                    .isValid());
    }

    void pollRefusesAWrongCountOrInterval_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("no number") << QStringList{"--count", "many"};
        QTest::newRow("zero readings") << QStringList{"--count", "0"};
        QTest::newRow("too fast") << QStringList{"--interval", "0.01"};
        QTest::newRow("not a number") << QStringList{"--interval", "nan"};
    }
    void pollRefusesAWrongCountOrInterval() {
        QFETCH(QStringList, options);
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 0));
        const CliResult result = runCli(home, on(sim, QStringList{"poll"} + options));
        QCOMPARE(result.exitCode, 2);
    }

    void ctrlCDuringPoll() {
        CliHome home;
        SimProcess sim;
        QVERIFY(startSim(sim, home, 0));
        RunningCli cli(home, on(sim, {"poll", "--interval", "0.2"}));
        QVERIFY(cli.waitForOutputLines(3, 30)); // the header and two readings
        cli.signal(SIGINT);
        const CliResult stopped = cli.finish(30);
        QCOMPARE(stopped.exitCode, 130);
        const QStringList lines = QString::fromLatin1(stopped.out).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 3);
        for (const QString &line : lines.mid(1))
            QVERIFY2(CsvReading.match(line).hasMatch(), qPrintable(line));

        const CliResult next = runCli(home, on(sim, {"poll", "--count", "1"}));
        QCOMPARE(next.exitCode, 0);
    }
};

QTEST_MAIN(TestCliLogEndToEnd)
#include "tst_cli_log_e2e.moc"
