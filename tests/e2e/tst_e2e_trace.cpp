// SPDX-License-Identifier: GPL-3.0-or-later
// qxlink --trace against qx740-sim on a pseudo-terminal: the trace holds
// exactly the bytes the simulator received and sent, and is complete on
// disk although Exit ends the process at once; the replay's reader takes it whole.
#include "factory_blocks.h"
#include "sim_process.h"
#include "trace_lines.h"
#include "wire_trace_reader.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the probe as a process of its own against the simulator, then compares accounts of the same
// exchange: what the simulator recorded, what it must have sent, and what the trace holds. The
// files are read after the probe has ended, since the trace must be complete by then. Two separate
// readers go over the trace and must find the same number of events.
class TestE2eTrace : public QObject {
    Q_OBJECT

private slots:
    void retrieveTracedByteForByte() {
        QTemporaryDir dir;
        const QString received = dir.filePath(QStringLiteral("sim-received.bin"));
        const QString tracePath = dir.filePath(QStringLiteral("trace.txt"));
        SimProcess sim;
        QVERIFY(sim.start({QStringLiteral("--record"), received}));

        QProcess probe;
        // Errors go straight to the test's own output, which leaves standard output clean for the
        // exact comparison below.
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(TRACE_PROBE), {QStringLiteral("--trace"), tracePath,
                                                  QStringLiteral("--port"), sim.devicePath()});
        QVERIFY(probe.waitForFinished(60000)); // a hang, not a slow machine
        const QByteArray said = probe.readAllStandardOutput();
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, said.constData());
        QCOMPARE(said, QByteArray("Settings retrieved successfully.\n"));

        QFile simReceived(received);
        QVERIFY(simReceived.open(QIODevice::ReadOnly));
        const qx740sim::Bytes block = qx740sim::factorySettingsBlock();
        // The size is passed along so that a zero byte in the block would not cut it short.
        const QByteArray sent = "OK" + QByteArray(reinterpret_cast<const char *>(block.data()),
                                                  qsizetype(block.size()));

        const TraceLines trace = TraceLines::read(tracePath);
        QVERIFY(trace.wellFormed);
        QCOMPARE(trace.header.value(0), QByteArray("QXLink wire trace 1"));
        QCOMPARE(trace.header.value(2), "# device: " + sim.devicePath().toUtf8());
        QCOMPARE(trace.bytes(">"), simReceived.readAll());
        // The line above shows only that both sides agree; this one fixes the bytes themselves, so
        // two empty records cannot pass.
        QCOMPARE(trace.bytes(">"), QByteArray("XS"));
        QCOMPARE(trace.bytes("<"), sent);
        QCOMPARE(
            trace.outline(),
            (QList<QByteArray>{"open " + sim.devicePath().toUtf8() + " 9600,n,8,1", "lines cts=1",
                               ">", "<", ">", "<", "close", "note trace stopped"}));
        QVERIFY(trace.timesNeverGoBack());

        std::string error;
        const auto replayed = wiretrace::readWireTraceFile(tracePath.toStdString(), error);
        QVERIFY2(replayed, error.c_str());
        QCOMPARE(replayed->events.size(), size_t(trace.events.size()));
    }
};

// No widgets are used in this process, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestE2eTrace)
#include "tst_e2e_trace.moc"
