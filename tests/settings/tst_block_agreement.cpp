// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_agreement.h"
#include "setup_fixture.h"

#include <QTest>

namespace {
// Three RF entries laid out by hand, the rest of the table blank; factor
// texts and values agree.
QByteArray rfBlock() {
    QByteArray block;
    block += QByteArray("STANDARD    ") + '\0' + "01.00" + '\0' + wire("3f800000");
    block += QByteArray("BENZENE     ") + '\x7f' + "00.53" + '\x01' + wire("3f07ae14");
    block += QByteArray("ACETONE     ") + '\0' + "00.10" + '\0' + wire("3dcccccd");
    block += QByteArray(17 * 23, ' ');
    // A blank text reads as 0, and four blanks are not the value 0.
    for (int i = 3; i < 20; ++i)
        block.replace(i * 23 + 19, 4, wire("00000000"));
    return block;
}

QByteArray flipped(QByteArray block, int offset, quint8 mask) {
    block[offset] = char(quint8(block[offset]) ^ mask);
    return block;
}
} // namespace

// Which numbers of a block disagree with their texts, by the rule a stored
// text follows, for every kind of field a block holds.
class TestBlockAgreement : public QObject {
    Q_OBJECT

private slots:
    void untouchedBlocksAgree() {
        QVERIFY(settingsBlockDisagreements(handMadeBlock()).isEmpty());
        QVERIFY(rfTableDisagreements(rfBlock()).isEmpty());
    }

    // Every number of the settings block, by its text's form; a flip in its
    // text and a flip in its value each name that number alone.
    void settingsNumbersAreCheckedAgainstTheirText_data() {
        QTest::addColumn<int>("textAt");
        QTest::addColumn<quint8>("textMask");
        QTest::addColumn<int>("wireAt");
        QTest::addColumn<QString>("name");
        QTest::newRow("number") << 4 << quint8(0x08) << 11 << "PeakAlarm"; // "0123" -> "0923"
        QTest::newRow("number, second") << 14 << quint8(0x01) << 20 << "StelAlarm";
        QTest::newRow("number, third") << 21 << quint8(0x01) << 29 << "RecorderRange";
        QTest::newRow("m:ss") << 30 << quint8(0x01) << 38 << "Average"; // "2:30" -> "3:30"
        QTest::newRow("mm:ss, seconds") << 43 << quint8(0x02) << 48 << "LogInterval";
        QTest::newRow("mm:ss, minutes") << 40 << quint8(0x01) << 45 << "LogInterval";
        QTest::newRow("h:mm") << 49 << quint8(0x01) << 57 << "TWAInterval"; // "8:00" -> "9:00"
        QTest::newRow("number, low gas") << 60 << quint8(0x01) << 66 << "LowGas";
        QTest::newRow("number, high gas") << 68 << quint8(0x01) << 75 << "HighGas";
        QTest::newRow("##.##") << 104 << quint8(0x01) << 112 << "Dilution"; // "02.50" -> "03.50"
    }
    void settingsNumbersAreCheckedAgainstTheirText() {
        QFETCH(int, textAt);
        QFETCH(quint8, textMask);
        QFETCH(int, wireAt);
        QFETCH(QString, name);
        QCOMPARE(settingsBlockDisagreements(flipped(handMadeBlock(), textAt, textMask)),
                 QStringList{name});
        for (const quint8 bit : {quint8(0x01), quint8(0x80)})
            QCOMPARE(settingsBlockDisagreements(flipped(handMadeBlock(), wireAt, bit)),
                     QStringList{name});
    }

    // Fields that travel once have nothing to be checked against, and a text
    // changed into another spelling of its number reads the same.
    void flipsNoCopyCanShowPassUnseen_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<quint8>("mask");
        QTest::newRow("flag byte") << 0 << quint8(0x01);
        QTest::newRow("separator") << 7 << quint8(0x40);
        QTest::newRow("RFIndex") << 83 << quint8(0x04);
        QTest::newRow("instrument ID") << 85 << quint8(0x01);
        QTest::newRow("user ID") << 100 << quint8(0x01);
        QTest::newRow("leading zero turned blank") << 3 << quint8(0x10); // "0123" -> " 123"
    }
    void flipsNoCopyCanShowPassUnseen() {
        QFETCH(int, at);
        QFETCH(quint8, mask);
        QVERIFY(settingsBlockDisagreements(flipped(handMadeBlock(), at, mask)).isEmpty());
    }

    void severalDisagreementsAreNamedInBlockOrder() {
        QByteArray block = flipped(handMadeBlock(), 112, 0x01);
        block = flipped(block, 4, 0x08);
        QCOMPARE(settingsBlockDisagreements(block), (QStringList{"PeakAlarm", "Dilution"}));
    }

    // An RF entry's factor against its text; the name travels once. A name
    // that is no plain text is left out of the message.
    void rfFactorsAreCheckedAgainstTheirText_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<quint8>("mask");
        QTest::addColumn<QStringList>("names");
        const int benzene = 23;
        QTest::newRow("factor text")
            << benzene + 16 << quint8(0x04) << QStringList{"entry 2 (BENZENE)"};
        QTest::newRow("factor value")
            << benzene + 22 << quint8(0x01) << QStringList{"entry 2 (BENZENE)"};
        QTest::newRow("blank entry's value")
            << 19 * 23 + 19 << quint8(0x40) << QStringList{"entry 20"};
        QTest::newRow("name") << benzene + 2 << quint8(0x01) << QStringList{};
        QTest::newRow("separator") << benzene + 18 << quint8(0x80) << QStringList{};
    }
    void rfFactorsAreCheckedAgainstTheirText() {
        QFETCH(int, at);
        QFETCH(quint8, mask);
        QFETCH(QStringList, names);
        QCOMPARE(rfTableDisagreements(flipped(rfBlock(), at, mask)), names);
    }

    void unprintableNameIsLeftOut() {
        QByteArray block = flipped(rfBlock(), 23 + 22, 0x01);
        block[23 + 3] = '\x1b';
        QCOMPARE(rfTableDisagreements(block), QStringList{"entry 2"});
    }
};

QTEST_GUILESS_MAIN(TestBlockAgreement)
#include "tst_block_agreement.moc"
