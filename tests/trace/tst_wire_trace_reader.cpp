// SPDX-License-Identifier: GPL-3.0-or-later
// The wire trace reader: a whole trace read event by event, and every way a
// file can fail to be one, each named with its line.
#include "wire_trace_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace wiretrace;

namespace {
const QByteArray FirstLine = "QXLink wire trace 1\n";

// The conversion goes by the array's size, so zero bytes inside a trace reach the parser instead
// of ending the text.
std::string text(const QByteArray &bytes) {
    return bytes.toStdString();
}
} // namespace

class TestWireTraceReader : public QObject {
    Q_OBJECT

private slots:
    void readsEveryKindOfEvent() {
        // Holds two events at the same time, 900, which must be accepted: only a time that goes
        // back is an error. The comment lines sit after the first event to show that they end up
        // neither in the header nor among the events.
        const QByteArray trace = FirstLine + "# program: QXLink 1.0.0\n"
                                             "# device: /dev/ttyUSB0\n"
                                             "# speed: 9600,n,8,1\n"
                                             "0 open /dev/ttyUSB0 9600,n,8,1\n"
                                             "5 lines cts=1\n"
                                             "# a comment, not a header: key: value\n"
                                             "100 > 53\n"
                                             "# a comment between events\n"
                                             "900 < 00 ff 7f 80 0d 0a 23\n"
                                             "900 drop 3f\n"
                                             "950 speed 1200,n,8,1\n"
                                             "960 lines cts=0\n"
                                             "970 note Stop clicked: the log ends here\n"
                                             "980 lost Input/output error\n"
                                             "990 close\n";
        std::string error;
        const auto read = parseWireTrace(text(trace), error);
        // On failure the parser's own message is printed, which tells which line of the text above
        // it refused.
        QVERIFY2(read, error.c_str());
        QCOMPARE(read->version, 1);
        QCOMPARE(read->headerValue("program"), std::string("QXLink 1.0.0"));
        QCOMPARE(read->headerValue("speed"), std::string("9600,n,8,1"));
        QCOMPARE(read->header.size(), std::size_t(3)); // the later comment is no header line
        QCOMPARE(read->events.size(), std::size_t(10));

        const TraceEvent &open = read->events[0];
        QCOMPARE(open.kind, EventKind::Open);
        QCOMPARE(open.text, std::string("/dev/ttyUSB0 9600,n,8,1"));
        QCOMPARE(open.lineNumber, 5);
        QVERIFY(read->events[1].cts);
        QCOMPARE(read->events[2].kind, EventKind::Written);
        // Hex 53 is the character S.
        QCOMPARE(read->events[2].bytes, std::string("S"));
        const TraceEvent &reply = read->events[3];
        QCOMPARE(reply.kind, EventKind::Read);
        QCOMPARE(reply.micros, std::uint64_t(900));
        // The length 7 is needed because the literal starts with a zero byte: without it the
        // string would be empty. The last three bytes, 0d 0a 23, are \r, \n and #, so a # or a
        // line end given as data must not be taken for syntax.
        QCOMPARE(reply.bytes, std::string("\x00\xff\x7f\x80\r\n#", 7));
        // After open on 5 come lines on 6, a comment on 7, the written byte on 8 and a comment on
        // 9.
        QCOMPARE(reply.lineNumber, 10); // the comments counted
        QCOMPARE(read->events[4].kind, EventKind::Dropped);
        QCOMPARE(read->events[5].text, std::string("1200,n,8,1"));
        QCOMPARE(baudOfLineSettings(read->events[5].text), std::optional<int>(1200));
        QVERIFY(!read->events[6].cts);
        // The text runs to the end of the line, with its spaces and colon kept.
        QCOMPARE(read->events[7].text, std::string("Stop clicked: the log ends here"));
        QCOMPARE(read->events[8].kind, EventKind::Lost);
        QCOMPARE(read->events[9].kind, EventKind::Close);
    }

    // Qt Test calls this before the function of the same name without _data, which then runs once
    // for each row.
    void refusesWhatIsNoWholeTrace_data() {
        QTest::addColumn<QByteArray>("trace");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty file")
            << QByteArray() << "line 1: the file is empty, not a QXLink wire trace";
        QTest::newRow("some other file")
            << QByteArray("740QX DATA LOG\r\n")
            << "line 1: not a QXLink wire trace: it must begin with \"QXLink wire trace 1\"";
        QTest::newRow("no version") << QByteArray("QXLink wire trace one\n")
                                    << "line 1: not a QXLink wire trace: \"QXLink wire trace "
                                       "one\" names no format version";
        QTest::newRow("newer version")
            << QByteArray("QXLink wire trace 2\n0 > 58\n")
            << "line 1: written by a newer QXLink, format version 2 (this one reads version 1)";
        // The missing line end is reported ahead of the wrong first line, so a truncated trace is
        // not mistaken for some other file.
        QTest::newRow("cut short in the first line")
            << QByteArray("QXLink wire tr")
            << "line 1: the trace ends in the middle of this line: it was cut short";
        // The lone 4 is no valid byte either, but the missing line end is what must be named.
        QTest::newRow("cut short mid-event")
            << FirstLine + "10 > 58\n20 < 4f 4"
            << "line 3: the trace ends in the middle of this line: it was cut short";
        QTest::newRow("upper-case hex")
            << FirstLine + "10 > 4F\n"
            << "line 2: \"4F\" is not a byte (two lower-case hex digits)";
        QTest::newRow("half a byte") << FirstLine + "10 > 4f 5\n"
                                     << "line 2: \"5\" is not a byte (two lower-case hex digits)";
        QTest::newRow("bytes run together")
            << FirstLine + "10 > 4f4b\n"
            << "line 2: \"4f4b\" is not a byte (two lower-case hex digits)";
        QTest::newRow("two spaces") << FirstLine + "10 > 4f  4b\n"
                                    << "line 2: bytes must be separated by single spaces";
        QTest::newRow("space at the end") << FirstLine + "10 > 4f \n"
                                          << "line 2: bytes must be separated by single spaces";
        QTest::newRow("no bytes") << FirstLine + "10 <\n"
                                  << "line 2: no bytes after the event";
        // 32 times "00 " and a last "00" make 33 bytes, one more than a line may hold, with no
        // space at the end that would give another error.
        QTest::newRow("33 bytes on a line")
            << FirstLine + "10 < " + QByteArray("00 ").repeated(32) + "00\n"
            << "line 2: 33 bytes on one line, more than 32";
        // Only \n ends a line, so the \r stays attached to the last byte and is shown escaped in
        // the message.
        QTest::newRow("carriage return")
            << FirstLine + "10 > 58\r\n"
            << "line 2: \"58\\x0d\" is not a byte (two lower-case hex digits)";
        // The second character is a capital letter O, not a zero.
        QTest::newRow("letter in the time")
            << FirstLine + "1O > 58\n"
            << "line 2: the time \"1O\" is not a whole number of microseconds";
        QTest::newRow("negative time")
            << FirstLine + "-5 > 58\n"
            << "line 2: the time \"-5\" is not a whole number of microseconds";
        // Twenty nines are about 1e20, beyond the largest unsigned 64-bit number, about 1.8e19, so
        // the conversion must detect overflow and not wrap round.
        QTest::newRow("time beyond any clock")
            << FirstLine + "99999999999999999999 > 58\n"
            << "line 2: the time \"99999999999999999999\" is not a whole number of microseconds";
        QTest::newRow("time going backwards")
            << FirstLine + "20 > 58\n# a comment between\n19 < 4f 4b\n"
            << "line 4: the time 19 goes back before the line above's 20";
        QTest::newRow("unknown event") << FirstLine + "10 >> 58\n"
                                       << "line 2: unknown event \">>\"";
        // The blank line is refused at its own number, 3, before the valid event below it is
        // looked at.
        QTest::newRow("empty line") << FirstLine + "10 > 58\n\n20 < 4f 4b\n"
                                    << "line 3: an empty line, which no trace holds";
        QTest::newRow("time alone") << FirstLine + "10\n"
                                    << "line 2: no event after the time";
        QTest::newRow("modem line other than 0 or 1")
            << FirstLine + "10 lines cts=2\n"
            << "line 2: \"lines\" takes cts=0 or cts=1, not \"cts=2\"";
        QTest::newRow("close with words") << FirstLine + "10 close now\n"
                                          << "line 2: nothing may follow \"close\", not \"now\"";
        QTest::newRow("open without a device") << FirstLine + "10 open\n"
                                               << "line 2: no line settings after the event";
        // The explicit length 10 keeps the zero byte and what follows it; a plain literal would
        // stop after the n and lose its line end. The message must show the zero byte as the four
        // characters \x00, so that it stays readable.
        QTest::newRow("control bytes shown")
            << FirstLine + QByteArray("10 n\x00te x\n", 10) << "line 2: unknown event \"n\\x00te\"";
    }
    void refusesWhatIsNoWholeTrace() {
        QFETCH(QByteArray, trace);
        QFETCH(QString, error);
        std::string why;
        QVERIFY(!parseWireTrace(text(trace), why));
        // Compared as QString so that a mismatch prints both texts.
        QCOMPARE(QString::fromStdString(why), error);
    }

    // Each error from a file starts with its path, whether the file could not be opened, was
    // refused for its kind or size, or held a bad trace.
    void fileErrorsNameThePath() {
        QTemporaryDir dir;
        std::string error;
        const std::string missing = dir.filePath("missing.trace").toStdString();
        QVERIFY(!readWireTraceFile(missing, error));
        QCOMPARE(error, missing + ": No such file or directory");
        // A directory exists and can have read permission, so it needs a refusal of its own.
        QVERIFY(!readWireTraceFile(dir.path().toStdString(), error));
        QCOMPARE(error, dir.path().toStdString() + ": not a file");
        // A named pipe with no writer would block a plain read for good.
        const std::string pipe = dir.filePath("pipe.trace").toStdString();
        // The result is checked so that a pipe that was not made does not show up later as a wrong
        // message.
        QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
        QVERIFY(!readWireTraceFile(pipe, error));
        QCOMPARE(error, pipe + ": not a file");

        const QString huge = dir.filePath("huge.trace"); // sparse: no disk used
        QFile hugeFile(huge);
        // One byte past the limit is the smallest size that must be refused.
        QVERIFY(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(MaxFileBytes + 1));
        hugeFile.close();
        QVERIFY(!readWireTraceFile(huge.toStdString(), error));
        QCOMPARE(error, huge.toStdString() + ": larger than any wire trace (256 MB)");

        const QString cut = dir.filePath("cut.trace");
        QFile file(cut);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FirstLine + "0 > 58\n10 < 4f");
        // Closing writes out the buffered bytes; the reader opens the file by itself and would
        // otherwise find it incomplete.
        file.close();
        QVERIFY(!readWireTraceFile(cut.toStdString(), error));
        QCOMPARE(error,
                 cut.toStdString() +
                     ": line 3: the trace ends in the middle of this line: it was cut short");
    }
};

// Supplies main(). The .moc file is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestWireTraceReader)
#include "tst_wire_trace_reader.moc"
