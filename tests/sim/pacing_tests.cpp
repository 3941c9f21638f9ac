// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include "paced_output.h"
#include "sim_options.h"

#include <QTest>

using namespace qx740sim;
using namespace std::chrono;

// Checks when PacedOutput lets each byte of a reply leave, and which command lines parseOptions()
// accepts. The pacing tests pass in their own time points, so they never wait and do not depend on
// the machine's speed. They follow the cycle a writer goes through: enqueue a reply, ask for the
// next deadline, count the bytes due, take that many or fewer from the front of pending(), then
// consume them.
void TestSim::byteDeadlines_data() {
    QTest::addColumn<int>("baud");
    QTest::addColumn<bool>("bursts"); // 16 bytes, then half a second of silence
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<qint64>("offsetNs");

    // A byte is due when its last bit has left. At ten bits a byte, byte i is due (i + 1) * 10 /
    // baud seconds into the run; for i = 0 at 1200 baud that is 8,333,333.3 ns, rounded down.
    QTest::newRow("first byte at 1200") << 1200 << false << 0 << 8'333'333ll;
    QTest::newRow("settings block at 1200: 0.94 s") << 1200 << false << 112 << 941'666'666ll;
    QTest::newRow("first byte at 150") << 150 << false << 0 << 66'666'666ll;
    QTest::newRow("960 bytes at 9600: exactly 1 s") << 9600 << false << 959 << 1'000'000'000ll;
    // Adding up a rounded byte time of 66,666,666 ns 460 times would come out 306 ns short, so the
    // offset has to be worked out from the index.
    QTest::newRow("RF table at 150: no drift") << 150 << false << 459 << 30'666'666'666ll;
    QTest::newRow("end of first burst") << 9600 << true << 15 << 16'666'666ll;
    // Byte 16 opens the second burst: 17 byte times at 9600 baud are 17.708 ms, plus one pause of
    // 500 ms. Byte 32 has two pauses before it.
    QTest::newRow("second burst after pause") << 9600 << true << 16 << 517'708'333ll;
    QTest::newRow("third burst") << 9600 << true << 32 << 1'034'375'000ll;
}

void TestSim::byteDeadlines() {
    QFETCH(int, baud);
    QFETCH(bool, bursts);
    QFETCH(int, byteIndex);
    QFETCH(qint64, offsetNs);
    const auto burstShape =
        bursts ? std::optional(PacedOutput::Bursts{16, milliseconds(500)}) : std::nullopt;
    const PacedOutput output(baud, burstShape);
    QCOMPARE(duration_cast<nanoseconds>(output.offsetOf(byteIndex)).count(), offsetNs);
}

void TestSim::runsContinueWhileBusyAndRestartWhenIdle() {
    const auto t0 = PacedOutput::Clock::time_point{} + hours(1);
    const auto byteTime = nanoseconds(8'333'333); // 1200 baud
    PacedOutput output(1200);
    QVERIFY(!output.nextDeadline());

    output.enqueue("OKAY", t0);
    // Nothing is due at the moment of queueing, since even the first byte needs its full time on
    // the line.
    QCOMPARE(output.dueCount(t0), std::size_t(0));
    QCOMPARE(output.dueCount(t0 + byteTime), std::size_t(1));
    QCOMPARE(output.dueCount(t0 + 3 * byteTime + byteTime / 2), std::size_t(3));
    output.consume(3);

    // A reply queued while the line is busy follows straight on.
    output.enqueue("OK", t0 + 3 * byteTime + byteTime / 2);
    // Three bytes of OKAY are gone, so "Y" is byte 3 of the run that began at t0, and the new
    // reply takes indexes 4 and 5. No fresh start time comes in, although the second enqueue() was
    // given a later one.
    QCOMPARE(output.pending(), std::string_view("YOK"));
    QCOMPARE(*output.nextDeadline(), t0 + output.offsetOf(3));
    QCOMPARE(output.dueCount(t0 + output.offsetOf(5)), std::size_t(3));
    output.consume(3);
    QVERIFY(!output.nextDeadline());

    // After the line fell idle, the next reply starts its own run.
    const auto later = t0 + seconds(5);
    // Were the old run carried on, this byte would be number 6, due about 58 ms after t0 and so
    // long overdue. Starting anew gives it a full byte time from `later`.
    output.enqueue("X", later);
    QCOMPARE(*output.nextDeadline(), later + output.offsetOf(0));
}

// A log-sized reply written a few bytes at a time, with more queued while it
// goes out: every byte leaves once, in order, never before its time, and the
// next deadline always belongs to the first byte not yet written.
void TestSim::longReplyGoesOutWholeInSmallWrites() {
    const auto t0 = PacedOutput::Clock::time_point{} + hours(1);
    PacedOutput output(9600);
    std::string reply;
    // The pattern repeats every 23 bytes, which does not line up with the two-byte writes, so a
    // lost, doubled or swapped piece shows in the final comparison.
    for (int i = 0; i < 300'000; ++i)
        reply += char('A' + i % 23);
    const std::string more = "\r\n#";
    output.enqueue(std::string_view(reply).substr(0, 200'000), t0);

    std::string written;
    auto now = t0;
    bool queuedRest = false;
    while (const auto deadline = output.nextDeadline()) {
        // The line never falls idle in this loop, so the number of bytes written is also the index
        // of the next byte in the one run.
        QCOMPARE(*deadline, t0 + output.offsetOf(written.size()));
        // 3 * 1042 us is just over three byte times of 1041.67 us, so up to four bytes are due in
        // each pass. Writing at most two keeps the writer behind the line throughout.
        now = *deadline + microseconds(3 * 1042); // three bytes' time later
        // At this point nearly 50,000 of the first 200,000 bytes are still waiting, so the rest
        // joins a busy line and must not start a new run.
        if (!queuedRest && written.size() > 150'000) {
            output.enqueue(std::string_view(reply).substr(200'000), now);
            output.enqueue(more, now);
            queuedRest = true;
        }
        const std::size_t due = output.dueCount(now);
        QVERIFY(due >= 1);
        QVERIFY(t0 + output.offsetOf(written.size() + due - 1) <= now);
        const std::size_t count = std::min<std::size_t>(due, 2);
        // The bytes are copied out before consume() drops them from the front; in the other order
        // the wrong ones would be written.
        written.append(output.pending().substr(0, count));
        output.consume(count);
    }
    QVERIFY(written == reply + more);
    QCOMPARE(output.discard(), std::size_t(0));
}

void TestSim::commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("linkPath");

    QTest::newRow("defaults") << QStringList{} << true << 9600 << "";
    QTest::newRow("baud and link")
        << QStringList{"--baud", "1200", "--link", "/tmp/qx"} << true << 1200 << "/tmp/qx";
    QTest::newRow("name=value form")
        << QStringList{"--baud=150", "--link=/tmp/a"} << true << 150 << "/tmp/a";
    QTest::newRow("rate the meter lacks") << QStringList{"--baud", "19200"} << false << 0 << "";
    QTest::newRow("rate not a number") << QStringList{"--baud", "fast"} << false << 0 << "";
    QTest::newRow("missing value") << QStringList{"--link"} << false << 0 << "";
    QTest::newRow("log records") << QStringList{"--log-records", "2"} << true << 9600 << "";
    // The memory holds 4095 records, so 4096 is the first count too many.
    QTest::newRow("log records over the memory")
        << QStringList{"--log-records", "4096"} << false << 0 << "";
    QTest::newRow("log records below none")
        << QStringList{"--log-records", "-1"} << false << 0 << "";
    QTest::newRow("replay as fast as the line allows")
        << QStringList{"--replay", "a.trace", "--replay-fast"} << true << 9600 << "";
    QTest::newRow("replay-fast without a trace")
        << QStringList{"--replay-fast"} << false << 0 << "";
    QTest::newRow("replay with a fault")
        << QStringList{"--replay", "a.trace", "--fault", "garbage"} << false << 0 << "";
    QTest::newRow("slow pause") << QStringList{"--slow-pause", "100"} << true << 9600 << "";
    QTest::newRow("slow pause of none") << QStringList{"--slow-pause", "0"} << false << 0 << "";
    QTest::newRow("slow pause not a number")
        << QStringList{"--slow-pause", "long"} << false << 0 << "";
    QTest::newRow("unknown fault") << QStringList{"--fault", "fire"} << false << 0 << "";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << false << 0 << "";
    QTest::newRow("stray word") << QStringList{"meter"} << false << 0 << "";
    QTest::newRow("link with a real device")
        << QStringList{"--device", "/dev/ttyS0", "--link", "/tmp/qx"} << false << 0 << "";
}

void TestSim::commandLine() {
    QFETCH(QStringList, args);
    QFETCH(bool, valid);
    QFETCH(int, baud);
    QFETCH(QString, linkPath);
    std::vector<std::string> arguments;
    for (const QString &arg : args)
        arguments.push_back(arg.toStdString());
    std::string error;
    const auto options = parseOptions(arguments, error);
    QCOMPARE(options.has_value(), valid);
    // Each outcome has its own sign: a refusal must leave a message, and success must leave the
    // error text empty.
    QCOMPARE(error.empty(), valid);
    // Refused rows carry 0 and an empty path as fillers, and there are no options to read, so the
    // fields are compared for accepted rows alone.
    if (valid) {
        QCOMPARE(options->baud, baud);
        QCOMPARE(QString::fromStdString(options->linkPath.value_or("")), linkPath);
    }
}
