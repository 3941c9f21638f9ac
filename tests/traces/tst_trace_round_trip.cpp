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
    QList<RecordEvent> records;
    int simulatorStatus = -1;
};

// An event as both sessions must have recorded it: not when or by whom, nor
// the PC's clock sent to the meter or a temporary file's path.
RecordEvent comparable(RecordEvent event) {
    event.id = {};
    event.at = {};
    event.osUser.clear();
    event.clockSent.clear();
    event.path.clear();
    return event;
}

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
    for (const RecordEvent &event : program.recordedEvents())
        session.records << comparable(event);
    session.simulatorStatus = program.finish();
    return session;
}

} // namespace

class TestTraceRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void replayGivesTheProgramTheSameBytes_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("recorded"); // the kinds of event the records store gets
        QTest::newRow("settings") << QStringList{"connect", "retrieve settings",
                                                 "transmit settings"}
                                  << QStringList{"settings_retrieved", "settings_transmitted"};
        QTest::newRow("rf table") << QStringList{"connect", "retrieve rf table",
                                                 "transmit rf table"}
                                  << QStringList{"rf_table_retrieved", "rf_table_transmitted"};
        QTest::newRow("clock") << QStringList{"connect", "read clock", "set clock"}
                               << QStringList{"clock_set"};
        QTest::newRow("memory") << QStringList{"connect", "read memory", "clear memory",
                                               "read memory"}
                                << QStringList{"memory_reset"};
        QTest::newRow("download, data base layout")
            << QStringList{"connect", "download log"} << QStringList{"log_downloaded"};
        QTest::newRow("download, standard layout")
            << QStringList{"connect", "choose standard layout", "transmit settings", "download log"}
            << QStringList{"settings_transmitted", "log_downloaded"};
        QTest::newRow("live poll") << QStringList{"connect", "poll 3"} << QStringList{};
    }
    void replayGivesTheProgramTheSameBytes() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, recorded);
        QTemporaryDir dir;
        const QString captured = dir.filePath(QStringLiteral("captured.trace"));
        const QString replayed = dir.filePath(QStringLiteral("replayed.trace"));

        const Session live = runSteps(steps, {QStringLiteral("--log-records"), "5"}, captured);
        QCOMPARE(live.simulatorStatus, 0);
        QStringList kinds;
        for (const RecordEvent &event : live.records)
            kinds << eventKindName(event.kind);
        QCOMPARE(kinds, recorded);
        const Session replay =
            runSteps(steps, {QStringLiteral("--replay"), captured, QStringLiteral("--replay-fast")},
                     replayed);
        QCOMPARE(replay.simulatorStatus, 0); // every command, in order, none left

        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(replay.shown[i], live.shown[i]);
        QCOMPARE(replay.records.size(), live.records.size());
        for (int i = 0; i < live.records.size(); ++i)
            QVERIFY2(replay.records[i] == live.records[i],
                     qPrintable(eventKindName(live.records[i].kind)));
        const QByteArray sent = meterBytes(captured);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(meterBytes(replayed), sent);
    }
};

QTEST_MAIN(TestTraceRoundTrip)
#include "tst_trace_round_trip.moc"
