// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying a real meter from a wire trace: the trace cut into exchanges, the
// program's bytes matched against them in order, the replies' timing, and the
// executable's reports and exit status.
#include "tst_sim.h"

#include "pty_client.h"
#include "sim_process.h"
#include "trace_replayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

using namespace qx740sim;
using namespace std::chrono;

namespace {

// A session as the program records it: line noise before the first command,
// the handshake, a settings block in chunks, a block written after "OKAY",
// the clock set, a reply's tail dropped unread.
const std::string Session = "QXLink wire trace 1\n"
                            "# program: QXLink 1.0.0\n"
                            "# speed: 9600,n,8,1\n"
                            "0 open /dev/ttyUSB0 9600,n,8,1\n"
                            "40 < 00\n"
                            "1000 > 58\n"           // line 6: X
                            "6000 < 4f 4b\n"        //   OK
                            "10000 > 4e\n"          // line 8: N
                            "14000 < 4f 4b 41 59\n" //   OKAY
                            "15000 > 01 02 03\n"    // line 10: the block (3 bytes here)
                            "15000 lines cts=0\n"   //   not replayed
                            "16000 > 74\n"          //   and "t" right after it
                            "20000 < 4f 4b\n"       //   OKAY in two chunks
                            "20500 < 41 59\n"       //
                            "21000 > 30 39 30 35 31 34 32 34 30 39 32 37\n" // line 15: the clock
                            "21000 > 54\n"                                  //   and "T"
                            "40000 < 30 39 32 34 32 37 31 34 30 35\n"
                            "41000 note the tail came late\n"
                            "42000 drop 0d 0a\n"
                            "50000 > 43\n" // line 20: C
                            "55000 < 34 30 39 35\n";

wiretrace::WireTrace parsed(const std::string &text) {
    std::string error;
    auto trace = wiretrace::parseWireTrace(text, error);
    if (!trace)
        qFatal("%s", error.c_str());
    return *trace;
}

struct Replay {
    std::ostringstream report;
    PacedOutput output{9600};
    TraceReplayer replayer;
    PacedOutput::Clock::time_point now = PacedOutput::Clock::time_point{} + hours(1);

    explicit Replay(TraceReplayer::Pace pace = TraceReplayer::Pace::Fast)
        : replayer(replayScript(parsed(Session)), pace, report) {
        replayer.start(now, output);
    }
    // Feeds `bytes` and returns everything sent in answer, however long it takes.
    QByteArray send(std::string_view bytes) {
        replayer.receive(bytes, now, output);
        std::string sent;
        while (const auto deadline = output.nextDeadline()) {
            now = std::max(now, *deadline);
            const std::size_t due = output.dueCount(now);
            sent += output.pending().substr(0, due);
            output.consume(due);
        }
        return QByteArray::fromStdString(sent);
    }
};

QString reportOf(const Replay &replay) {
    return QString::fromStdString(replay.report.str());
}

// A trace file in `dir`.
QString traceFile(const QTemporaryDir &dir, const std::string &text) {
    const QString path = dir.filePath(QStringLiteral("session.trace"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

void TestSim::replayScriptFollowsTheProgramsWrites() {
    const std::vector<ReplayExchange> script = replayScript(parsed(Session));
    QCOMPARE(script.size(), std::size_t(6));

    QCOMPARE(script[0].command, std::string()); // what the meter said first
    QCOMPARE(script[0].reply.size(), std::size_t(1));
    QCOMPARE(script[0].reply[0].after, microseconds(0));

    QCOMPARE(script[1].command, std::string("X"));
    QCOMPARE(script[1].lineNumber, 6);
    QCOMPARE(script[1].reply[0].after, microseconds(0)); // at once after "X"

    // The block has no answer of its own: it goes with the command after it.
    QCOMPARE(script[3].command, std::string("\x01\x02\x03t"));
    QCOMPARE(script[3].lineNumber, 10);
    QCOMPARE(script[3].clockDigits, std::size_t(0));
    QCOMPARE(script[3].reply.size(), std::size_t(2));
    // Not before the program had read the chunk before, counted from the command's last byte.
    QCOMPARE(script[3].reply[1].after, microseconds(4000));

    // After "t" and "OKAY" the PC's clock: any twelve digits will do.
    QCOMPARE(script[4].command, std::string("090514240927T"));
    QCOMPARE(script[4].clockDigits, ClockDigits);
    // Bytes dropped unread were sent by the meter all the same.
    QCOMPARE(script[4].reply.size(), std::size_t(2));
    QCOMPARE(script[4].reply[1].bytes, std::string("\r\n"));

    QCOMPARE(script[5].command, std::string("C"));
    QCOMPARE(script[5].lineNumber, 20);
}

void TestSim::replayAnswersTheTracedCommandsInOrder() {
    Replay replay;
    QCOMPARE(replay.send(""), QByteArray(1, '\0')); // the noise before the first command
    QCOMPARE(replay.send("X"), QByteArray("OK"));
    QCOMPARE(replay.send("N"), QByteArray("OKAY"));
    // However the program's writes fall, the reply comes after the last byte.
    QCOMPARE(replay.send("\x01\x02"), QByteArray());
    QCOMPARE(replay.send("\x03t"), QByteArray("OKAY"));
    QCOMPARE(replay.send("1231235959"), QByteArray());
    QCOMPARE(replay.send("99T"), QByteArray("0924271405\r\n"));
    QCOMPARE(replay.replayer.outcome(), TraceReplayer::Outcome::Unfinished);
    QCOMPARE(replay.replayer.summary(),
             std::string("qx740-sim: replay: 4 of 5 commands answered; "
                         "the program never sent the command at line 20"));
    QCOMPARE(replay.send("C"), QByteArray("4095"));
    QCOMPARE(replay.replayer.outcome(), TraceReplayer::Outcome::Whole);
    QCOMPARE(reportOf(replay), QString());
}

void TestSim::replayGoesSilentOnACommandNotTraced_data() {
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QByteArray>("answered");
    QTest::addColumn<QString>("report");

    QTest::newRow("another command first")
        << QByteArrayList{"S", "X"} << QByteArray()
        << "qx740-sim: replay: the program sent 53 (\"S\") where the trace has 58 (\"X\") (byte 1 "
           "of the command at line 6): a command the trace never saw there; the meter stays "
           "silent from now on\n";
    QTest::newRow("a block that differs")
        << QByteArrayList{"X", "N", QByteArray("\x01\x07\x03t", 4), "\x01\x02\x03t"}
        << QByteArray("OKOKAY")
        << "qx740-sim: replay: the program sent 07 where the trace has 02 (byte 2 of the command "
           "at line 10): a command the trace never saw there; the meter stays silent from now "
           "on\n";
    QTest::newRow("no digits where the clock goes")
        << QByteArrayList{"X", "N", "\x01\x02\x03t", "0905 4240927T"} << QByteArray("OKOKAYOKAY")
        << "qx740-sim: replay: the program sent 20 (\" \") where the trace has 31 (\"1\") (byte 5 "
           "of the command at line 15): a command the trace never saw there; the meter stays "
           "silent from now on\n";
    QTest::newRow("a command after the last")
        << QByteArrayList{"X", "N", "\x01\x02\x03t", "090514240927T", "C", "P"}
        << QByteArray("OKOKAYOKAY0924271405\r\n4095")
        << "qx740-sim: replay: the program sent 50 (\"P\") after the trace's last command: a "
           "command the trace never saw there; the meter stays silent from now on\n";
}

void TestSim::replayGoesSilentOnACommandNotTraced() {
    QFETCH(QByteArrayList, writes);
    QFETCH(QByteArray, answered);
    QFETCH(QString, report);
    Replay replay;
    replay.send("");
    QByteArray sent;
    for (const QByteArray &write : writes)
        sent += replay.send(write.toStdString());
    QCOMPARE(sent, answered);
    QCOMPARE(replay.replayer.outcome(), TraceReplayer::Outcome::Unseen);
    QCOMPARE(reportOf(replay), report);
}

void TestSim::replayKeepsTheTracedTiming() {
    Replay replay(TraceReplayer::Pace::AsTraced);
    for (const char *command : {"", "X", "N"})
        replay.send(command);
    const auto start = replay.now;
    replay.replayer.receive("\x01\x02\x03t", start, replay.output);
    // The first chunk goes out at once, at the line's pace.
    QCOMPARE(replay.output.dueCount(start + replay.output.offsetOf(1) - nanoseconds(1)),
             std::size_t(1));
    QCOMPARE(replay.output.dueCount(start + replay.output.offsetOf(1)), std::size_t(2));
    replay.output.consume(2);
    // The program read "AY" later: it arrived after "OK" had been read, 4 ms
    // after the command, not sooner.
    QCOMPARE(*replay.output.nextDeadline(), start + microseconds(4000) + replay.output.offsetOf(0));

    // What is still to come when the program writes again is left out, and said so.
    replay.replayer.receive("0", start + microseconds(1000), replay.output);
    QCOMPARE(replay.output.pending(), std::string_view());
    QCOMPARE(QString::fromStdString(replay.report.str()),
             QStringLiteral("qx740-sim: replay: 2 bytes the meter sent before line 15 left out: "
                            "the program wrote that command sooner\n"));

    // Never faster than the line, whatever the trace says.
    PacedOutput slowLine(150);
    std::ostringstream report;
    TraceReplayer atLinePace(replayScript(parsed(Session)), TraceReplayer::Pace::AsTraced, report);
    atLinePace.receive("X", start, slowLine);
    QCOMPARE(slowLine.dueCount(start + slowLine.offsetOf(1) - nanoseconds(1)), std::size_t(1));
    QCOMPARE(slowLine.dueCount(start + slowLine.offsetOf(1)), std::size_t(2));
}

void TestSim::executableReplaysATrace_data() {
    QTest::addColumn<QByteArrayList>("writes");
    QTest::addColumn<QByteArray>("answered");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("lastReport");

    const QByteArrayList wholeSession{"X", "N", "\x01\x02\x03t", "010203040506T", "C"};
    QTest::newRow("as traced") << wholeSession << QByteArray("\0OKOKAYOKAY0924271405\r\n4095", 27)
                               << 0 << "qx740-sim: replay: 5 of 5 commands answered";
    QTest::newRow("stopped early")
        << QByteArrayList{"X"} << QByteArray("\0OK", 3) << 3
        << "qx740-sim: replay: 1 of 5 commands answered; the program never sent the command at "
           "line 8";
    QTest::newRow("out of order") << QByteArrayList{"X", "C", "N"} << QByteArray("\0OK", 3) << 2
                                  << "qx740-sim: replay: 1 of 5 commands answered";
}

void TestSim::executableReplaysATrace() {
    QFETCH(QByteArrayList, writes);
    QFETCH(QByteArray, answered);
    QFETCH(int, exitCode);
    QFETCH(QString, lastReport);
    QTemporaryDir dir;
    QProcess sim;
    sim.start(SimProcess::executable(),
              {"--replay", traceFile(dir, Session), "--replay-fast", "--baud", "4800"});
    QVERIFY(sim.waitForReadyRead(HangMs) && sim.canReadLine());
    PtyClient port;
    QVERIFY(port.open(QString::fromLocal8Bit(sim.readLine()).trimmed()));
    QByteArray received = port.read(1, HangMs);
    for (const QByteArray &write : writes) {
        QVERIFY(port.write(write));
        received += port.read(answered.size() - received.size(), 300);
    }
    QCOMPARE(received, answered);
    sim.terminate();
    QVERIFY(sim.waitForFinished(HangMs));
    QCOMPARE(sim.exitCode(), exitCode);
    const QStringList reports = QString::fromLocal8Bit(sim.readAllStandardError()).split(u'\n');
    QCOMPARE(reports.value(reports.size() - 2), lastReport);
}

void TestSim::executableRefusesABadTrace_data() {
    QTest::addColumn<QByteArray>("trace");
    QTest::addColumn<QString>("error");

    QTest::newRow("cut short") << QByteArray::fromStdString(Session).chopped(3)
                               << ": line 21: the trace ends in the middle of this line: it was "
                                  "cut short\n";
    QTest::newRow("corrupt line")
        << QByteArray::fromStdString(Session).replace("14000 < 4f 4b 41 59", "14000 < 4f 4b 4159")
        << ": line 9: \"4159\" is not a byte (two lower-case hex digits)\n";
    QTest::newRow("newer version")
        << QByteArray::fromStdString(Session).replace("trace 1", "trace 7")
        << ": line 1: written by a newer QXLink, format version 7 (this one reads version 1)\n";
}

void TestSim::executableRefusesABadTrace() {
    QFETCH(QByteArray, trace);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = traceFile(dir, trace.toStdString());
    QProcess sim;
    sim.start(SimProcess::executable(), {"--replay", path});
    QVERIFY(sim.waitForFinished(HangMs));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 1);
    QCOMPARE(sim.readAllStandardOutput(), QByteArray()); // no device to open
    QCOMPARE(QString::fromLocal8Bit(sim.readAllStandardError()), "qx740-sim: " + path + error);
}

void TestSim::replayHangsUpWhereTheDeviceWasLost() {
    const std::string trace = "QXLink wire trace 1\n"
                              "0 > 58\n"
                              "2000 < 4f 4b\n"
                              "5000 > 44\n"
                              "9000 < 37 34 30 51 58\n"
                              "9500 lost Input/output error\n"
                              "20000 open /dev/ttyUSB0 9600,n,8,1\n"
                              "21000 > 58\n"
                              "23000 < 4f 4b\n";
    const std::vector<ReplayExchange> script = replayScript(parsed(trace));
    QCOMPARE(script.size(), std::size_t(2)); // what came after the loss is another device's
    QCOMPARE(script[1].lostAtLine, 6);

    QTemporaryDir dir;
    QProcess sim;
    sim.start(SimProcess::executable(), {"--replay", traceFile(dir, trace), "--replay-fast"});
    QVERIFY(sim.waitForReadyRead(HangMs) && sim.canReadLine());
    PtyClient port;
    QVERIFY(port.open(QString::fromLocal8Bit(sim.readLine()).trimmed()));
    QVERIFY(port.write("X"));
    QCOMPARE(port.read(2, HangMs), QByteArray("OK"));
    QVERIFY(!port.hungUp());
    QVERIFY(port.write("D"));
    QCOMPARE(port.read(100, HangMs), QByteArray("740QX"));
    QVERIFY2(port.hungUp(), "the program's side must see the device vanish");
    QVERIFY(sim.waitForFinished(HangMs)); // by itself
    QCOMPARE(sim.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(sim.readAllStandardError()),
             QStringLiteral("qx740-sim: replay: hung up where the trace lost the device (line 6)\n"
                            "qx740-sim: replay: 2 of 2 commands answered\n"));
}

// Without --baud a replay goes at the traced meter's rate, never faster.
void TestSim::replayKeepsToTheTracedRate() {
    const std::string trace = "QXLink wire trace 1\n"
                              "# program: QXLink 1.0.0\n"
                              "# device: /dev/ttyS0\n"
                              "# speed: 150,n,8,1\n"
                              "0 > 54\n"
                              "900000 < 30 39 32 34 32 37 31 34 30 35\n";
    QTemporaryDir dir;
    QProcess sim;
    sim.start(SimProcess::executable(), {"--replay", traceFile(dir, trace), "--replay-fast"});
    QVERIFY(sim.waitForReadyRead(HangMs) && sim.canReadLine());
    PtyClient port;
    QVERIFY(port.open(QString::fromLocal8Bit(sim.readLine()).trimmed()));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(port.write("T"));
    QCOMPARE(port.read(10, HangMs), QByteArray("0924271405"));
    // 10 bytes of 10 bits at 150 baud: 0.67 s on the line.
    QVERIFY2(clock.elapsed() >= 660, qPrintable(QString::number(clock.elapsed())));
    sim.terminate();
    QVERIFY(sim.waitForFinished(HangMs));
    QCOMPARE(sim.exitCode(), 0);
}
