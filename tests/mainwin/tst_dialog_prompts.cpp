// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_prompts.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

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

    // Enter alone answers with the box's default button.
    void enterAnswersWithTheDefaultButton_data() {
        QTest::addColumn<UserPrompts::Buttons>("buttons");
        QTest::addColumn<qint16>("answer");
        QTest::newRow("OK") << UserPrompts::Buttons::Ok << UserPrompts::AnswerOk;
        QTest::newRow("OK, Cancel") << UserPrompts::Buttons::OkCancel << UserPrompts::AnswerOk;
        QTest::newRow("OK, Cancel by default")
            << UserPrompts::Buttons::OkCancelDefaultCancel << UserPrompts::AnswerCancel;
    }
    void enterAnswersWithTheDefaultButton() {
        QFETCH(UserPrompts::Buttons, buttons);
        QFETCH(qint16, answer);
        DialogPrompts screen;
        UserPrompts &prompts = screen;
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            pressed = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompts.message(QStringLiteral("Clear?"), UserPrompts::Icon::Question, buttons),
                 answer);
        QVERIFY(pressed);
    }
};

QTEST_MAIN(TestDialogPrompts)
#include "tst_dialog_prompts.moc"
