// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a wire trace: each event's exact lines, everything that passes
// through the port in order, the last bytes on disk at once when the port
// closes or the device goes away, and a file that cannot be written, which
// ends the trace but never the link.
#include "file_size_limit.h"
#include "test_meter.h"
#include "trace_lines.h"
#include "wire_trace_format.h"
#include "wire_trace_port.h"

#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Bytes 0, 1, 2 and so on up to n - 1. Up to n = 256 no value repeats, so a lost, doubled or
// swapped byte shows up in a comparison.
QByteArray counting(int n) {
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += char(i);
    return bytes;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The meter's port 2 is /dev/meter2.
struct TracedMeter {
    // The order of the members matters: `port` is built on `meter`, and `path` is worked out from
    // `dir`, so `meter` and `dir` have to be constructed first.
    TestMeter meter;
    WireTracePort port{meter, QStringLiteral("QXLink 9.8.7"),
                       [](int number) { return QStringLiteral("/dev/meter%1").arg(number); }};
    QTemporaryDir dir;
    // Just a name inside the temporary folder; nothing is created here. `namedPipe` depends on
    // that, because mkfifo fails if the path already exists.
    QString path = dir.filePath(QStringLiteral("trace.txt"));

    // The device and settings passed here are what the header shows when the port is still closed.
    // The error text is dropped, so a test that needs the reason calls `startTrace` itself.
    bool start() {
        QString error;
        return port.startTrace(path, QStringLiteral("/dev/meter2"), QStringLiteral("2400,n,8,1"),
                               error);
    }
    // Number and settings come before `open`, since the "open" line of the trace carries both:
    // port 2 becomes /dev/meter2 through the function given to `port`.
    void openAt2400() {
        port.setCommPort(2);
        port.setSettings(QStringLiteral("2400,n,8,1"));
        port.open();
    }
};
} // namespace

// `linesOfEachEvent` checks the formatting functions alone; the other tests run a session through
// the port. Each of those makes its own `TracedMeter`, with its own temporary folder, so no trace
// carries over from one test to the next.
class TestWireTrace : public QObject {
    Q_OBJECT
private slots:
    void linesOfEachEvent_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("expected");
        using namespace WireTrace;
        QTest::newRow("header") << headerText({"QXLink 1.0.0", "/dev/ttyUSB0", "9600,n,8,1"})
                                << QByteArray("QXLink wire trace 1\n# program: QXLink 1.0.0\n"
                                              "# device: /dev/ttyUSB0\n# speed: 9600,n,8,1\n");
        QTest::newRow("one byte written") << byteLines(7, ">", "X") << QByteArray("7 > 58\n");
        // An empty read must leave no trace line at all, not a time and a mark with nothing behind
        // them.
        QTest::newRow("no bytes, no line") << byteLines(7, "<", "") << QByteArray();
        // The length 4 is given because the third byte is zero: built from the bare literal, the
        // array would end after ff ab.
        QTest::newRow("high bytes in lower case")
            << byteLines(0, "<", QByteArray("\xff\xab\x00\x0a", 4))
            << QByteArray("0 < ff ab 00 0a\n");
        // The limit itself: 32 bytes still fit, and no empty second line follows.
        QTest::newRow("32 bytes fill one line")
            << byteLines(15, "<", counting(32))
            << QByteArray("15 < 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f "
                          "10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f\n");
        // The 33rd byte, 0x20, moves to a second line that repeats the time and the mark, so a
        // line can be read without the one before it. The time is larger than 32 bits can hold
        // (4294967295), so cutting it to that width would show here.
        QTest::newRow("33 bytes take a second line at the same time")
            << byteLines(123456789012, "drop", counting(33))
            << QByteArray("123456789012 drop 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f "
                          "10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f\n"
                          "123456789012 drop 20\n");
        QTest::newRow("65 bytes: 32, 32, 1")
            << byteLines(9, ">", QByteArray(65, 'S'))
            << (QByteArray("9 >") + QByteArray(" 53").repeated(32) + "\n9 >" +
                QByteArray(" 53").repeated(32) + "\n9 > 53\n");
        // Without text there is no blank after the name either.
        QTest::newRow("an event without data") << eventLine(0, "close") << QByteArray("0 close\n");
        QTest::newRow("open") << eventLine(3, "open", "/dev/ttyUSB0 9600,n,8,1")
                              << QByteArray("3 open /dev/ttyUSB0 9600,n,8,1\n");
        // The carriage return and the line feed each become one space, hence the two spaces in the
        // expected text. Left as they were, they would split one event into two lines.
        QTest::newRow("a reason stays on one line")
            << eventLine(12, "lost", "the serial device\r\nhung up")
            << QByteArray("12 lost the serial device  hung up\n");
        QTest::newRow("text in UTF-8") << eventLine(1, "note", QStringLiteral("Gerät weg"))
                                       << QByteArray("1 note Ger\xc3\xa4t weg\n");
    }
    void linesOfEachEvent() {
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, expected);
        QCOMPARE(lines, expected);
    }

    // A session on the port, from before it opens to after it closes.
    void recordsWhatPassesThrough() {
        TracedMeter traced;
        TestMeter &meter = traced.meter;
        WireTracePort &port = traced.port;
        // 41 bytes, more than the 32 that fit on one line, so the reply takes at least two lines
        // in the file. The expected outline still has a single "<" for it.
        const QByteArray reply = counting(40) + "\xfe";
        meter.replyTo("S", reply);
        // Started before the port opens, so that the opening is the first event in the file.
        QVERIFY(traced.start());
        traced.openAt2400();

        QVERIFY(port.ctsHolding());
        port.ctsHolding(); // unchanged: no line
        port.output("S");
        meter.tick();
        QCOMPARE(port.input(), reply);
        meter.setCts(false);
        QVERIFY(!port.ctsHolding());
        meter.arrive("stray");
        meter.tick();
        // The five waiting bytes were not read by the program, so the trace has them as "drop" and
        // not as "<".
        port.discardInput();
        QCOMPARE(port.inBufferCount(), 0);
        port.output("X");
        // On an open port new settings give a "speed" line, not a close and a second open.
        port.setSettings(QStringLiteral("150,n,8,1")); // on the open port
        port.close();
        port.output("never sent"); // closed: nothing goes out, nothing recorded
        // The failed attempt leaves a note with number and text, but no "open" line.
        meter.failNextOpen(2, QStringLiteral("Permission denied (/dev/meter2)"));
        QVERIFY(!port.open());
        port.stopTrace();
        // The meter's own list also holds what was output while the port was closed. The trace
        // does not: its ">" bytes further down are "SX".
        QCOMPARE(meter.written, QByteArray("SXnever sent"));

        const TraceLines trace = TraceLines::read(traced.path);
        QVERIFY(trace.wellFormed);
        QCOMPARE(trace.header, (QList<QByteArray>{"QXLink wire trace 1", "# program: QXLink 9.8.7",
                                                  "# device: /dev/meter2", "# speed: 2400,n,8,1"}));
        // The outline leaves out the times, and byte events appear as their mark alone. Their
        // contents are compared separately below.
        QCOMPARE(trace.outline(),
                 (QList<QByteArray>{"open /dev/meter2 2400,n,8,1", "lines cts=1", ">", "<",
                                    "lines cts=0", "drop", ">", "speed 150,n,8,1", "close",
                                    "note open failed: 2 Permission denied (/dev/meter2)",
                                    "note trace stopped"}));
        QCOMPARE(trace.bytes(">"), QByteArray("SX"));
        QCOMPARE(trace.bytes("<"), reply);
        QCOMPARE(trace.bytes("drop"), QByteArray("stray"));
        QVERIFY(trace.timesNeverGoBack());
    }

    // Nothing of the PC but the device's path: no user, host or home folder.
    void holdsNothingElseOfThePc() {
        TracedMeter traced;
        QVERIFY(traced.start());
        traced.openAt2400();
        traced.port.output("X");
        traced.port.stopTrace();
        const QString text = QString::fromUtf8(fileText(traced.path));
        // The temporary folder is in the list too: the trace must not give away where it is itself
        // stored.
        const QStringList privates{qEnvironmentVariable("USER"), QDir::homePath(),
                                   QSysInfo::machineHostName(), traced.dir.path()};
        // Values of one or two characters could turn up by chance in the hex or the words, and "/"
        // is part of the device path. An unset USER is empty and is skipped by the same test.
        for (const QString &secret : privates)
            if (secret.size() > 2 && secret != u"/")
                QVERIFY2(!text.contains(secret), qPrintable(secret));
    }

    // A trace started on an open port begins as if it had opened then.
    void startedOnAnOpenPort() {
        TracedMeter traced;
        traced.openAt2400();
        QString error;
        // Device and speed differ on purpose from those of the open port. The header must show
        // what the port really uses, not what was passed in.
        QVERIFY(traced.port.startTrace(traced.path, QStringLiteral("/dev/other"),
                                       QStringLiteral("9600,n,8,1"), error));
        traced.port.stopTrace();
        const TraceLines trace = TraceLines::read(traced.path);
        QCOMPARE(trace.header.value(2), QByteArray("# device: /dev/meter2"));
        QCOMPARE(trace.header.value(3), QByteArray("# speed: 2400,n,8,1"));
        QCOMPARE(trace.outline().value(0), QByteArray("open /dev/meter2 2400,n,8,1"));
        // The "open" line stands at time 0 because the trace's time begins with the trace, not
        // with the earlier opening.
        QCOMPARE(trace.events.value(0).micros, 0);
    }

    // No event loop runs in between: the file holds the last bytes the moment
    // the port is closed or the device is lost, the trace still going.
    void lastBytesOnDiskAtOnce_data() {
        QTest::addColumn<bool>("lost");
        QTest::addColumn<QByteArray>("lastEvent");
        // The second column is the event expected at the very end of the file.
        QTest::newRow("port closed") << false << QByteArray("close");
        QTest::newRow("device lost") << true << QByteArray("lost Input/output error");
    }
    void lastBytesOnDiskAtOnce() {
        QFETCH(bool, lost);
        QFETCH(QByteArray, lastEvent);
        TracedMeter traced;
        QString toldLost;
        traced.port.setLostHandler([&toldLost](const QString &reason) { toldLost = reason; });
        // 113 bytes make three full lines of 32 and a rest of 17, so the file has to hold a
        // part-filled line as well.
        traced.meter.replyTo("S", counting(113));
        QVERIFY(traced.start());
        traced.openAt2400();
        traced.port.output("S");
        traced.meter.tick();
        QCOMPARE(traced.port.input().size(), 113);
        if (lost)
            traced.meter.unplug();
        else
            traced.port.close();

        // The trace must still be running here; otherwise its ending, and not the close or the
        // loss, could have put the last bytes on disk.
        QVERIFY(traced.port.isTracing());
        const TraceLines trace = TraceLines::parse(fileText(traced.path));
        QVERIFY(trace.wellFormed);
        QCOMPARE(trace.bytes("<"), counting(113));
        QCOMPARE(trace.outline().last(), lastEvent);
        // The program is told of the loss as before.
        QCOMPARE(toldLost, lost ? QStringLiteral("Input/output error") : QString());
    }

    // A folder that does not exist makes the start fail. It must give a reason, leave tracing off
    // and not disturb the link.
    void fileThatCannotBeCreated() {
        TracedMeter traced;
        QString error;
        QVERIFY(!traced.port.startTrace(traced.dir.filePath(QStringLiteral("no/such/dir/t.txt")),
                                        QStringLiteral("/dev/meter2"), QStringLiteral("2400,n,8,1"),
                                        error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!traced.port.isTracing());
        // The port works as ever.
        traced.meter.replyTo("X", "OK");
        traced.openAt2400();
        traced.port.output("X");
        traced.meter.tick();
        QCOMPARE(traced.port.input(), QByteArray("OK"));
    }

    // A named pipe: refused at once while nothing reads from it, recorded
    // into while a program does.
    void namedPipe() {
        TracedMeter traced;
        const QByteArray pipe = QFile::encodeName(traced.path);
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        QString error;
        // Opening a pipe for writing normally waits until someone reads from it, which would hang
        // the program. The start has to come back with a reason instead.
        QVERIFY(!traced.port.startTrace(traced.path, QStringLiteral("/dev/meter2"),
                                        QStringLiteral("2400,n,8,1"), error));
        QCOMPARE(error, QStringLiteral("no program reads from it"));

        // O_NONBLOCK lets this open return although no writer is there yet. Without it the test
        // would wait here for a writer that only the next lines bring.
        const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QVERIFY(traced.start());
        traced.openAt2400();
        // Closing the port writes out what was recorded, so the bytes are in the pipe before the
        // read below.
        traced.port.close();
        char received[4096] = {};
        const ssize_t got = ::read(reader, received, sizeof received);
        // The trace ends before the reader closes: writing to a pipe that nobody reads raises
        // SIGPIPE, which by default ends the process.
        traced.port.stopTrace();
        ::close(reader);
        QVERIFY(got > 0);
        QVERIFY(QByteArray(received, int(got)).contains(" close"));
    }

    // The disk refuses the trace half-way: told once, the trace ends, every
    // byte still goes to the meter and comes back.
    void fileThatFillsUp() {
        TracedMeter traced;
        QStringList told;
        // Appending, rather than setting a flag, lets the test see how often the handler was
        // called.
        traced.port.setTraceFailureHandler([&told](const QString &reason) { told << reason; });
        // 1024 bytes. In the trace a byte takes three characters, a space and two digits, so one
        // block needs over 3000, well past the 1000 given to `FileSizeLimit`.
        const QByteArray block = counting(256).repeated(4);
        traced.meter.replyTo("F", block);
        QVERIFY(traced.start());
        traced.openAt2400();
        {
            // Set after the trace has started, so that the failure comes during recording and not
            // at the start. The enclosing block ends the limit before the checks.
            const FileSizeLimit limit(1000);
            // The first round already overruns the limit. The other two show that the failure is
            // not reported again and that the link carries on without a trace.
            for (int i = 0; i < 3; ++i) {
                traced.port.output("F");
                traced.meter.tick();
                QCOMPARE(traced.port.input(), block);
                traced.port.close(); // written now
                traced.openAt2400();
            }
        }
        QCOMPARE(told.size(), 1);
        QVERIFY(!told.first().isEmpty());
        QVERIFY(!traced.port.isTracing());
        QCOMPARE(traced.meter.written, QByteArray("FFF"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestWireTrace)
#include "tst_wire_trace.moc"
