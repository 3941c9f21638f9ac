// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Runs `answer` on the dialog `ask` opens, once it is up; a dialog that an
// answer failing half-way leaves open is closed, so the test ends.
template <class Ask, class Answer> auto answered(Ask ask, Answer answer) {
    // Stays false if the timer found no dialog. It does not tell whether the answer's own checks
    // passed: QVERIFY in there records its failure and leaves only that lambda.
    bool answered = false;
    // Queued before ask() is called, because ask() blocks until the dialog closes. The dialog's
    // own event loop is what runs this.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
        answered = true;
        if (dialog->isVisible())
            dialog->reject();
    });
    auto result = ask();
    // QVERIFY returns without a value when it fails, which does not compile in a function that
    // returns one; the lambda gives it a void function to leave.
    [&] { QVERIFY(answered); }();
    return result;
}
} // namespace

// Message boxes and tick lists on screen, and file dialog filters written as
// "description|pattern|" pairs.
class TestDialogPrompts : public QObject {
    Q_OBJECT
private slots:
    void filtersBecomeQtNameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // The closing bar ends the last pair and must not start an empty one.
        QTest::newRow("settings") << "740QX Settings|*.740|"
                                  << QStringList{"740QX Settings (*.740)"};
        QTest::newRow("no trailing bar")
            << "740QX RF Table|*.RFT" << QStringList{"740QX RF Table (*.RFT)"};
        // Patterns are parted by semicolons in the program's form and by spaces in Qt's.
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
        // QTest checks the type of each value streamed into a row against its column, so this has
        // to be the type of the Answer constants, and QFETCH must name it too.
        QTest::addColumn<qint16>("answer");
        QTest::newRow("OK") << UserPrompts::Buttons::Ok << UserPrompts::AnswerOk;
        QTest::newRow("OK, Cancel") << UserPrompts::Buttons::OkCancel << UserPrompts::AnswerOk;
        // The same two buttons as the row above; only the default differs, and with it the answer
        // to Enter.
        QTest::newRow("OK, Cancel by default")
            << UserPrompts::Buttons::OkCancelDefaultCancel << UserPrompts::AnswerCancel;
    }
    void enterAnswersWithTheDefaultButton() {
        QFETCH(UserPrompts::Buttons, buttons);
        QFETCH(qint16, answer);
        DialogPrompts screen;
        UserPrompts &prompts = screen;
        bool pressed = false;
        // Set up first, since message() does not return until the box is closed.
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            pressed = true;
            // Sent to the box itself rather than to a button: QDialog then presses whichever
            // button is the default.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompts.message(QStringLiteral("Clear?"), UserPrompts::Icon::Question, buttons),
                 answer);
        // Shows that the answer came from the key and not from a call that returned without
        // opening a box.
        QVERIFY(pressed);
    }

    // A message names files and devices: it is shown as written, never as HTML.
    void messageShowsItsTextLiterally() {
        DialogPrompts screen;
        // Left to guess the format, Qt would take this for HTML and try to load the image from the
        // path in it.
        const QString text = QStringLiteral("<img src=\"/dev/zero\">.740 could not be read.");
        answered(
            [&] {
                return screen.message(text, UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok,
                                      "QXLink");
            },
            [&](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(box);
                // The format has to be checked by itself: text() returns the same string whether
                // it is shown as plain text or as HTML.
                QCOMPARE(box->textFormat(), Qt::PlainText);
                QCOMPARE(box->text(), text);
                box->accept();
            });
    }

    // A question's buttons stand in the caller's order with its captions; an
    // access key answers with its button, a disabled one does nothing, and
    // Escape or Enter alone answer with the cancelling button.
    void questionAnswersByButtonIndex_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("answer");
        // Alt+D is the key of "&Discard", at index 2 when counting from 0.
        QTest::newRow("access key") << QKeyCombination(Qt::AltModifier, Qt::Key_D) << 2;
        QTest::newRow("escape") << QKeyCombination(Qt::Key_Escape) << 3;
        // Enter gives the same answer as Escape, so a careless key press neither saves nor
        // discards.
        QTest::newRow("enter") << QKeyCombination(Qt::Key_Return) << 3;
    }
    void questionAnswersByButtonIndex() {
        QFETCH(QKeyCombination, key);
        QFETCH(int, answer);
        DialogPrompts screen;
        UserPrompts::Question question;
        question.text = QStringLiteral("<b>Unsent</b>");
        // The second value says whether the button is enabled; left out, it is enabled, as the
        // captions compared below show.
        question.buttons = {{"&Transmit", false}, {"&Save to File…"}, {"&Discard"}, {"&Cancel"}};
        question.cancelIndex = 3;
        const int chosen = answered(
            [&] { return screen.ask(question); },
            [&](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(box);
                // Access keys work only in the active window, and QApplication::focusWidget() is
                // null while the program has none.
                QTRY_VERIFY(box->isActiveWindow());
                QCOMPARE(box->textFormat(), Qt::PlainText);
                QCOMPARE(box->windowTitle(), QStringLiteral("QXLink"));
                QList<QAbstractButton *> buttons = box->buttons();
                // buttons() need not follow the order on screen, and a QMessageBox may arrange its
                // buttons by role in the platform's style. Sorting by global x compares what the
                // user sees from left to right.
                std::sort(buttons.begin(), buttons.end(),
                          [](QAbstractButton *a, QAbstractButton *b) {
                              return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
                          });
                QStringList shown;
                for (QAbstractButton *button : buttons)
                    shown << button->text() + (button->isEnabled() ? "" : " (disabled)");
                QCOMPARE(shown, (QStringList{"&Transmit (disabled)", "&Save to File…", "&Discard",
                                             "&Cancel"}));
                QTest::keyClick(box, Qt::Key_T, Qt::AltModifier); // disabled: nothing happens
                QVERIFY(box->isVisible());
                // Sent to the widget with the focus, where a real key press would arrive.
                QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
                QTRY_VERIFY(!box->isVisible()); // an access key clicks a moment later
            });
        QCOMPARE(chosen, answer);
    }

    // Alt and a digit ticks or unticks a box; OK waits for a tick; Enter is OK.
    void tickListAnswersFromTheKeyboard() {
        DialogPrompts screen;
        // The flag is whether the box starts ticked, so the list opens with only the first one on.
        const QList<UserPrompts::Choice> choices{
            {"Lab & field (ttyUSB0)", true}, {"<b>ttyS0</b>", false}, {"ttyS1", false}};
        const auto ticks =
            answered([&] { return screen.tickChoices("Find 740QX", "<i>Choose</i>", choices); },
                     [](QWidget *dialog) {
                         QTRY_VERIFY(dialog->isActiveWindow());
                         // Found in the order the boxes were added, so boxes[0] belongs to the
                         // first choice.
                         const auto boxes = dialog->findChildren<QCheckBox *>();
                         QCOMPARE(boxes.size(), 3);
                         // The list puts the access digit in front and doubles the caption's own
                         // ampersand, which would otherwise vanish and claim an access key for
                         // itself.
                         QCOMPARE(boxes[0]->text(), QStringLiteral("&1 Lab && field (ttyUSB0)"));
                         QCOMPARE(boxes[1]->text(), QStringLiteral("&2 <b>ttyS0</b>"));
                         QCOMPARE(dialog->findChild<QLabel *>()->textFormat(), Qt::PlainText);
                         QPushButton *ok =
                             dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
                         // An access key clicks its box a moment later, as a mouse would.
                         QTest::keyClick(dialog, Qt::Key_1, Qt::AltModifier);
                         // The first box was the only one ticked, so unticking it leaves none and
                         // OK must go dead.
                         QTRY_VERIFY(!boxes[0]->isChecked());
                         QVERIFY(!ok->isEnabled());
                         QTest::keyClick(dialog, Qt::Key_2, Qt::AltModifier);
                         QTRY_VERIFY(boxes[1]->isChecked());
                         QVERIFY(ok->isEnabled());
                         // The focus is on some widget of the dialog; Enter there has to reach OK
                         // as the default button.
                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                     });
        // One answer for each choice, in the order given: true, false, false at the start, then
        // the first turned off and the second on.
        QCOMPARE(ticks, std::optional(QList<bool>{false, true, false}));

        const auto cancelled =
            answered([&] { return screen.tickChoices("Find 740QX", "Choose", choices); },
                     [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        // Cancelling gives no list at all, which a caller can tell from a list of ticks.
        QVERIFY(!cancelled.has_value());
    }
};

// Dialogs are widgets and need the full QApplication this macro creates.
QTEST_MAIN(TestDialogPrompts)
#include "tst_dialog_prompts.moc"
