// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_fixture.h"

#include <QAccessible>

// The window from the keyboard alone, and its controls as accessibility tools see them.
class TestRunKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Records the focused control before each of twelve Tabs, one for each name in the expected
    // order, so a control missing from the focus chain or added to it shifts the list.
    void keyboardReachesEveryControl() {
        RunBench bench;
        bench.open();
        bench.form->show();
        // Until the window is active, focusWidget() can be null and the key presses would have
        // nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(bench.form.get()));
        QStringList order;
        for (int i = 0; i < 12; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"btnStop", "btnClear", "btnSave", "btnExport", "btnExit",
                                     "btnBack1", "btnBack60", "btnFollow", "btnForward60",
                                     "btnForward1", "btnPeak", "btnSTEL"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnStop"));

        // The key is sent to the form, not to a button; with btnStop focused again after the full
        // round, the caption changing to Go shows it was clicked.
        QTest::keyClick(bench.form.get(), Qt::Key_Return);
        QCOMPARE(bench.stopCaption(), QStringLiteral("&Go"));
    }

    void escapeAndAltXAreExit_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier);
    }
    void escapeAndAltXAreExit() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        RunBench bench;
        bench.open();
        bench.form->show();
        QVERIFY(QTest::qWaitForWindowActive(bench.form.get()));
        // Exit asks its question when a reading is stored, so without this one the first press
        // would close the window.
        bench.tickWith("12.3");
        // The answers are used in order: the first press is cancelled and leaves the window open,
        // the second is accepted and closes it.
        bench.prompts.answers << UserPrompts::AnswerCancel << UserPrompts::AnswerOk;
        // An access key clicks its button after a short delay.
        QTest::keyClick(bench.form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(bench.prompts.messages.size(), 1);
        QVERIFY(bench.form->isVisible());
        QTest::keyClick(bench.form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(bench.prompts.messages.size(), 2);
        QVERIFY(!bench.form->isVisible());
    }

    void altPExports() {
        RunBench bench;
        bench.open();
        bench.form->show();
        QVERIFY(QTest::qWaitForWindowActive(bench.form.get()));
        // No file name is queued, so the dialog counts as cancelled and no file is written; the
        // recorded request alone shows that export ran.
        QTest::keyClick(bench.form.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(bench.prompts.saveRequests.size(), 1);
        QCOMPARE(bench.prompts.saveRequests[0].defaultSuffix, QStringLiteral("csv"));
    }

    void controlsExposeTheirCaptions() {
        RunBench bench;
        bench.open();
        // The names drop the access key mark, so the button captioned "&Stop" is called "Stop";
        // the status label is named by its text.
        const QList<std::pair<const char *, QString>> expected{
            {"btnStop", "Stop"},          {"btnClear", "Clear"},
            {"btnSave", "Save"},          {"btnExit", "Exit"},
            {"btnExport", "Export CSV…"}, {"btnBack1", "<"},
            {"btnFollow", "Chart"},       {"btnPeak", "Peak Alarm"},
            {"btnSTEL", "STEL Alarm"},    {"StatOutput", "Attempting to communicate."}};
        for (const auto &[name, caption] : expected) {
            QAccessibleInterface *control =
                QAccessible::queryAccessibleInterface(bench.control<QWidget>(name));
            QVERIFY2(control, name);
            QCOMPARE(control->text(QAccessible::Name), caption);
        }
    }
};

QTEST_MAIN(TestRunKeyboard)
#include "tst_run_keyboard.moc"
