#include "command_exchange.h"
#include "counting_pacer.h"
#include "result_word.h"
#include "test_meter.h"

#include <QTest>

class TestCommandExchange : public QObject {
    Q_OBJECT
private slots:
    void smoke() {
        TestMeter meter;
        CountingPacer pacer(&meter);
        CommandExchange exchange(meter, pacer);
        meter.open();
        meter.replyTo("X", "OK");
        QCOMPARE(exchange.Get_Comm_Data("X", 2), QByteArray("OK"));
    }
};

QTEST_GUILESS_MAIN(TestCommandExchange)
#include "tst_command_exchange.moc"
