#include "dialog_prompts.h"

#include <QTest>

// File dialog filters written as "description|pattern|" pairs.
class TestDialogPrompts : public QObject {
    Q_OBJECT
private slots:
    void filtersBecomeQtNameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("settings") << "740QX Settings|*.740|"
                                  << QStringList{"740QX Settings (*.740)"};
        QTest::newRow("no trailing bar")
            << "740QX RF Table|*.RFT" << QStringList{"740QX RF Table (*.RFT)"};
        QTest::newRow("two pairs, several patterns")
            << "Text|*.txt;*.TXT|All|*.*|" << QStringList{"Text (*.txt *.TXT)", "All (*.*)"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void filtersBecomeQtNameFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(qtNameFilters(filter), expected);
    }
};

QTEST_MAIN(TestDialogPrompts)
#include "tst_dialog_prompts.moc"
