// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_word.h"
#include "sim_line.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The command exchange over the real serial path against qx740-sim.
class TestLinkE2e : public QObject {
    Q_OBJECT

private slots:
    void strayBytesAfterAReplyDoNotShiftTheNext();
};

// With the "extra" fault the meter sends "\r\n?" after every reply. They
// arrive after "OK" has been taken and must not become the start of the block
// asked for by the next click.
void TestLinkE2e::strayBytesAfterAReplyDoNotShiftTheNext() {
    QByteArray block(113, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char('A' + i % 26);
    QTemporaryDir state;
    QFile file(state.filePath("settings.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(block) == block.size());
    file.close();

    SimLine line;
    QVERIFY(line.open({"--state", state.path(), "--fault", "extra"}, 2400));
    QVERIFY(line.exchange.Get_Comm_Data("X", 2).startsWith("OK"));
    for (int i = 0; i < 3; ++i) {
        QTest::qWait(100); // the user's next click
        const QByteArray reply = line.exchange.exchangeWhenFree("S", 113);
        QCOMPARE(reply.first(qMin(reply.size(), qsizetype(113))), block);
    }
}

QTEST_GUILESS_MAIN(TestLinkE2e)
#include "tst_link_e2e.moc"
