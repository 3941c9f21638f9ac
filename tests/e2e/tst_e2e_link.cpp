// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_load.h"
#include "real_line.h"
#include "result_word.h"

#include <QElapsedTimer>
#include <QTest>

// The link over the real serial path against the simulator.
class TestE2eLink : public QObject {
    Q_OBJECT

private slots:
    void handshakeLinksUp();
    void silentMeterGivesWaitExceeded();
    void hangUpMidExchangeEndsItAndLeavesTheCpuIdle();
};

void TestE2eLink::handshakeLinksUp() {
    RealLine line;
    QVERIFY(line.start());
    line.form->Connect_Communication();
    QVERIFY(line.form->Connected());
    QCOMPARE(line.form->statusLine().text(), QStringLiteral("Link established."));
    QCOMPARE(line.form->Get_Comm_Data("X", 2), QByteArray("OK"));
    line.form->Disconnect_Communication();
    QVERIFY(!line.port.isOpen());
}

void TestE2eLink::silentMeterGivesWaitExceeded() {
    RealLine line;
    QVERIFY(line.start({"--fault", "silent"}));
    QElapsedTimer clock;
    clock.start();
    line.form->Connect_Communication();
    const double seconds = clock.elapsed() / 1000.0;
    QVERIFY(!line.form->Connected());
    QVERIFY(!line.port.isOpen());
    QCOMPARE(line.form->statusLine().text(),
             QStringLiteral("Cannot establish connection with 740QX, check connections."));
    // The program's own no-reply limit of about 2.5 s, waited out and ended.
    QVERIFY2(seconds > 2.0 && seconds < 20.0 * timingSlack(), qPrintable(QString::number(seconds)));
}

void TestE2eLink::hangUpMidExchangeEndsItAndLeavesTheCpuIdle() {
    RealLine line;
    QVERIFY(line.start({"--fault", "hangup=40"}));
    line.form->Connect_Communication();
    QVERIFY(line.form->Connected());

    QElapsedTimer clock;
    clock.start();
    const QByteArray result = line.form->Get_Comm_Data("S", 113);
    QVERIFY2(result == ResultWord::CtsTimeout || result == ResultWord::WaitExceeded,
             result.constData());
    // Ended as the device went, not by the 2.5 s a silent line takes.
    QVERIFY2(clock.elapsed() < 2000 * timingSlack(), "the exchange should end as the device goes");
    QVERIFY(!line.port.isOpen());

    // An unplugged port must not leave the event loop spinning.
    const double cpuBefore = cpuSeconds();
    QTest::qWait(1000);
    QVERIFY2(cpuSeconds() - cpuBefore < 0.1, "CPU busy after the device went away");
    QCOMPARE(line.form->Get_Comm_Data("X", 2), ResultWord::CtsTimeout);
}

QTEST_MAIN(TestE2eLink)
#include "tst_e2e_link.moc"
