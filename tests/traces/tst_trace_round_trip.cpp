// SPDX-License-Identifier: GPL-3.0-or-later
// Capture, then replay: every command path run against the simulator with the
// program recording a wire trace, then against qx740-sim replaying that trace
// with the program recording again. The replay must take every command in
// order, the program must show the same, and the meter's bytes in the second
// trace must be those of the first, byte for byte.
#include "program_driver.h"
#include "wire_trace_reader.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Everything the meter sent, read or dropped unread, in order.
QByteArray meterBytes(const QString &path) {
    std::string error;
    const auto trace = wiretrace::readWireTraceFile(path.toStdString(), error);
    if (!trace)
        qFatal("%s", error.c_str());
    QByteArray bytes;
    for (const wiretrace::TraceEvent &event : trace->events)
        if (event.kind == wiretrace::EventKind::Read || event.kind == wiretrace::EventKind::Dropped)
            bytes += QByteArray::fromStdString(event.bytes);
    return bytes;
}

struct Session {
    QList<ProgramDriver::Shown> shown;
    int simulatorStatus = -1;
};

Session runSteps(const QStringList &steps, const QStringList &simOptions, const QString &trace) {
    Session session;
    ProgramDriver program;
    if (!program.start(simOptions, trace))
        qFatal("qx740-sim did not start");
    for (const QString &step : steps) {
        ProgramDriver::Shown shown;
        if (!program.run(step, shown))
            qFatal("unknown step %s", qPrintable(step));
        // The status line's message times out after 5 s: how long a poll
        // takes is no part of what it shows.
        if (step.startsWith(u"poll"))
            shown.remove(QStringLiteral("status"));
        session.shown << shown;
    }
    session.simulatorStatus = program.finish();
    return session;
}

} // namespace

class TestTraceRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void replayGivesTheProgramTheSameBytes_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("settings") << QStringList{"connect", "retrieve settings",
                                                 "transmit settings"};
        QTest::newRow("rf table") << QStringList{"connect", "retrieve rf table",
                                                 "transmit rf table"};
        QTest::newRow("clock") << QStringList{"connect", "read clock", "set clock"};
        QTest::newRow("memory") << QStringList{"connect", "read memory", "clear memory",
                                               "read memory"};
        QTest::newRow("download, data base layout") << QStringList{"connect", "download log"};
        QTest::newRow("download, standard layout") << QStringList{
            "connect", "choose standard layout", "transmit settings", "download log"};
        QTest::newRow("live poll") << QStringList{"connect", "poll 3"};
    }
    void replayGivesTheProgramTheSameBytes() {
        QFETCH(QStringList, steps);
        QTemporaryDir dir;
        const QString captured = dir.filePath(QStringLiteral("captured.trace"));
        const QString replayed = dir.filePath(QStringLiteral("replayed.trace"));

        const Session live = runSteps(steps, {QStringLiteral("--log-records"), "5"}, captured);
        QCOMPARE(live.simulatorStatus, 0);
        const Session replay =
            runSteps(steps, {QStringLiteral("--replay"), captured, QStringLiteral("--replay-fast")},
                     replayed);
        QCOMPARE(replay.simulatorStatus, 0); // every command, in order, none left

        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(replay.shown[i], live.shown[i]);
        const QByteArray sent = meterBytes(captured);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(meterBytes(replayed), sent);
    }
};

QTEST_MAIN(TestTraceRoundTrip)
#include "tst_trace_round_trip.moc"
