// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"
#include "memory_bar.h"
#include "rep_form.h"

#include <QApplication>
#include <QSignalSpy>
#include <memory>

// The report dialog: identifiers, download format and the meter's free
// memory, against the in-memory meter.
namespace {
// Shown, as exec() shows it: the controls inside frames are laid out then.
std::unique_ptr<Rep_form> open(Program &program) {
    // The form works on the setup record, link and prompts of this one Program, so whatever it
    // stores, sends or says can be read back there after a click. The Program must outlive the
    // form, which is why the tests declare it first.
    auto form = std::make_unique<Rep_form>(program.defs, program.link(), program.prompts);
    form->show();
    return form;
}

// Opened on a meter that has half its memory free: "(50%)".
std::unique_ptr<Rep_form> openHalfFree(Program &program) {
    // The reply has to be in place before the form opens, because opening is what sends "C". 2048
    // of 4095 is 0.5001, which rounds to 50%.
    program.meter.replyTo("C", "2048");
    return open(program);
}

// Returns the Program it was given, so the call can be nested inside open(). "JSMITH" is shorter
// than its nine-character field on purpose, to make the padding visible; format 1 is the comma
// separated one, IDDB.
Program &withIdentifiers(Program &program) {
    program.defs.Setup.InstID.assign("QX740A01");
    program.defs.Setup.UserID.assign("JSMITH");
    program.defs.Setup.DLFormat = 1;
    return program;
}

// isHidden() reports whether the frame itself was hidden, whereas isVisible() would also depend on
// its parents being on screen.
bool panelShown(Rep_form &form) {
    return !control<QWidget>(&form, "IDFRAME")->isHidden();
}

MemoryBar *bar(Rep_form &form) {
    return control<MemoryBar>(&form, "IDGRPH");
}

// Tests that fetch a column called percent have a local of the same name, which hides this
// function; they reach it as ::percent.
QString percent(Rep_form &form) {
    return caption(&form, "IDPERCENT");
}

// Must match the dialog's wording to the letter. toldAfterTheQuestion() recognises the question by
// this text alone, so a changed wording would make it count as an ordinary message.
const QString ResetQuestion = QStringLiteral(
    "Clear the 740QX's memory? Its logged data will be lost. Download it first from the Data "
    "window.");

// The messages shown, the question before a reset left out.
QStringList toldAfterTheQuestion(const Program &program) {
    // The order of the remaining messages is kept, and an empty list means the user was told
    // nothing beyond the question.
    QStringList texts;
    for (const ScriptedPrompts::Message &message : program.prompts.messages)
        if (message.text != ResetQuestion)
            texts << message.text;
    return texts;
}

// True only when all three are enabled. A negated call therefore proves that at least one is
// disabled, not that all of them are.
bool buttonsEnabled(Rep_form &form) {
    for (const char *name : {"IDRESET", "IDEXIT", "IDCANCEL"})
        if (!control<QWidget>(&form, name)->isEnabled())
            return false;
    return true;
}
} // namespace

// Tests of the report dialog, run without a real meter. A test scripts replies for the command
// letters in its own Program, opens the form, clicks controls by name and then compares the bytes
// written, the messages and the captions. Opening sends "C" for the free-memory count; a confirmed
// reset sends "M" and, after "OKAY", another "C". The written bytes accumulate from the opening
// on, so the expected strings begin with that first "C". Where behaviour during a wait matters,
// the pacer's onPass hook acts from inside the exchange.
class TestRepForm : public QObject {
    Q_OBJECT
private slots:
    void opensWithIdentifiersAndFormat() {
        Program program;
        // Without a link the opening exchange is left out, so this test and the others about
        // stored settings need no scripted reply.
        program.connected = false;
        auto form = open(withIdentifiers(program));
        QCOMPARE(form->windowTitle(), QStringLiteral("Report Settings"));
        QCOMPARE(shown(form.get(), "IDINSTID"), QStringLiteral("QX740A01"));
        // Blanks are shown as underscores: six letters and three placeholders fill the nine
        // positions.
        QCOMPARE(shown(form.get(), "IDUSERID"), QStringLiteral("JSMITH___"));
        QVERIFY(isChosen(form.get(), "IDDB"));
        QVERIFY(!isChosen(form.get(), "IDSTD"));
        QCOMPARE(control<QAbstractButton>(form.get(), "IDSTD")->text(),
                 QStringLiteral("Standard (Space separated)"));
        QCOMPARE(control<QAbstractButton>(form.get(), "IDDB")->text(),
                 QStringLiteral("Data Base (Comma separated)"));
    }

    void dataBaseFormatStaysOnOk() {
        Program program;
        program.connected = false;
        auto form = open(withIdentifiers(program));
        // A copy by value, compared as a whole below, so a change to any setting that takes part
        // in the record's comparison shows up, not just one in the format.
        const SetupRecord before = program.defs.Setup;
        // IDEXIT is the "&Ok" button, which stores the settings; the one captioned "E&xit" is
        // IDCANCEL, which discards them.
        click(form.get(), "IDEXIT");
        QCOMPARE(program.defs.Setup.DLFormat, quint8(1));
        QVERIFY(program.defs.Setup == before);
    }

    void standardFormatIsZero() {
        Program program;
        program.connected = false;
        program.defs.Setup.DLFormat = 0;
        auto form = open(program);
        QVERIFY(isChosen(form.get(), "IDSTD"));
        click(form.get(), "IDDB");
        click(form.get(), "IDEXIT");
        QCOMPARE(program.defs.Setup.DLFormat, quint8(1));

        // A new form on the same Program has only the stored record to go by, so finding IDDB
        // chosen shows that OK really wrote the format. The way back to 0 is then tested as well.
        auto again = open(program);
        QVERIFY(isChosen(again.get(), "IDDB"));
        click(again.get(), "IDSTD");
        click(again.get(), "IDEXIT");
        QCOMPARE(program.defs.Setup.DLFormat, quint8(0));
    }

    void typedIdentifierIsUpperCasedAndPaddedWithBlanks() {
        Program program;
        program.connected = false;
        auto form = open(withIdentifiers(program));
        typeInto(form.get(), "IDUSERID", QStringLiteral("abc"));
        QCOMPARE(shown(form.get(), "IDUSERID"), QStringLiteral("ABC______"));
        // Typed characters the field does not take are dropped and the rest close up: "x-y z9"
        // loses its hyphen and blank and becomes XYZ9, followed by four placeholders.
        typeInto(form.get(), "IDINSTID", QStringLiteral("x-y z9"));
        QCOMPARE(shown(form.get(), "IDINSTID"), QStringLiteral("XYZ9____"));
        click(form.get(), "IDEXIT");
        // The record holds real blanks where the field shows underscores, at full width: nine
        // characters for the user, eight for the instrument.
        QCOMPARE(program.defs.Setup.UserID.text(), QByteArray("ABC      "));
        QCOMPARE(program.defs.Setup.InstID.text(), QByteArray("XYZ9    "));
    }

    void enteringAnIdentifierSelectsItWhole() {
        Program program;
        program.connected = false;
        auto form = open(withIdentifiers(program));
        QLineEdit *user = control<QLineEdit>(form.get(), "IDUSERID");
        // The event is sent straight to the field, so the test does not depend on the window
        // system making the window active.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(user, &focusIn);
        QCOMPARE(user->selectedText(), QStringLiteral("JSMITH___"));
    }

    void exitKeepsTheThreeSettings() {
        Program program;
        program.connected = false;
        auto form = open(withIdentifiers(program));
        const SetupRecord before = program.defs.Setup;
        // Both an identifier and the format are changed first, so that there is something for
        // "E&xit" to discard.
        typeInto(form.get(), "IDINSTID", QStringLiteral("NEW"));
        click(form.get(), "IDSTD");
        QSignalSpy finished(form.get(), &QDialog::finished);
        click(form.get(), "IDCANCEL");
        QCOMPARE(finished.value(0).value(0).toInt(), int(QDialog::Rejected));
        QVERIFY(program.defs.Setup == before);
    }

    void identifiersOutsideTheMaskStillOpen() {
        Program program;
        program.connected = false;
        // Unlike typed text, a stored character the field does not take keeps its position: the
        // hyphen turns into a placeholder and the 1 stays fourth. The blank and the control byte
        // turn into placeholders too.
        program.defs.Setup.InstID.assign("ab-1 \x01");
        auto form = open(program);
        QCOMPARE(shown(form.get(), "IDINSTID"), QStringLiteral("AB_1____"));
    }

    void withoutLinkTheDialogIsNarrowAndSendsNothing() {
        Program program;
        program.connected = false;
        auto form = openHalfFree(program);
        // A reply to "C" was scripted, so the empty record shows that the dialog never asked, not
        // that the meter failed to answer.
        QVERIFY(program.meter.written.isEmpty());
        QVERIFY(!panelShown(*form));
    }

    void freeMemoryAtOpening_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<double>("share");
        // Shares are counts divided by 4095, the highest count accepted, so 4095 gives exactly 1.
        // The row 2334 is 0.56996 and rounds up to 57%; 100 is 0.0244 and rounds down to 2%.
        QTest::newRow("2048") << QByteArray("2048") << QStringLiteral("(50%)") << 2048.0 / 4095;
        QTest::newRow("4095") << QByteArray("4095") << QStringLiteral("(100%)") << 1.0;
        QTest::newRow("0000") << QByteArray("0000") << QStringLiteral("(0%)") << 0.0;
        QTest::newRow("2334") << QByteArray("2334") << QStringLiteral("(57%)") << 2334.0 / 4095;
        // A count padded with a leading blank is still a number and must be accepted.
        QTest::newRow("blanks") << QByteArray(" 100") << QStringLiteral("(2%)") << 100.0 / 4095;
    }

    void freeMemoryAtOpening() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, percent);
        QFETCH(double, share);
        Program program;
        program.meter.replyTo("C", reply);
        auto form = open(program);
        QCOMPARE(program.meter.written, QByteArray("C"));
        QVERIFY(panelShown(*form));
        QCOMPARE(::percent(*form), percent);
        // QCOMPARE allows doubles a tiny relative error. Against 0.0 that allowance vanishes, so
        // an empty memory must give a share of exactly zero.
        QCOMPARE(bar(*form)->share(), share);
    }

    void barStandsOnTheBottomEdge() {
        Program program;
        auto form = openHalfFree(program);
        const MemoryBar *graph = bar(*form);
        const int h = graph->height();
        QVERIFY(h > 10);
        // Clipped to the widget, since only that part of the bar can be seen.
        const QRect shown = graph->barRect().intersected(graph->rect());
        // QRect::bottom() is the last row inside the rectangle, hence h - 1 and not h.
        QCOMPARE(shown.bottom(), h - 1);
        QCOMPARE(shown.width(), graph->width());
        QVERIFY(shown.top() < h / 2 + 1); // just over the lower half
        // Together the two limits leave one row of play for rounding: with h = 100 the top must be
        // 49 or 50.
        QVERIFY(shown.top() >= h / 2 - 1);
    }

    void fullAndEmptyBars() {
        Program program;
        program.meter.replyTo("C", "4095");
        auto full = open(program);
        QCOMPARE(bar(*full)->barRect().intersected(bar(*full)->rect()), bar(*full)->rect());

        // The second form sends its own "C" when it opens, so its reply is scripted between the
        // two openings.
        program.meter.replyTo("C", "0000");
        auto empty = open(program);
        QVERIFY(bar(*empty)->barRect().intersected(bar(*empty)->rect()).isEmpty());
    }

    void percentRoundsHalvesToEven() {
        // Both halves are needed to pin the rule down: 12.5 goes down to 12 and 37.5 goes up to
        // 38. Rounding halves up would give 13 for the first, rounding them down 37 for the
        // second.
        QCOMPARE(percentText(0.125), QStringLiteral("(12%)"));
        QCOMPARE(percentText(0.375), QStringLiteral("(38%)"));
        // In binary, 0.57 * 100 comes out slightly below 57, so cutting off the fraction instead
        // of rounding would show 56.
        QCOMPARE(percentText(0.57), QStringLiteral("(57%)"));
        QCOMPARE(percentText(freeShare(4065)), QStringLiteral("(99%)"));
        // A share beyond the box can only show as a full or an empty one.
        QCOMPARE(percentText(1e21), QStringLiteral("(100%)"));
        // The limits have to be applied before any conversion to an integer: a value this large
        // fits no integer type, and converting it is undefined behaviour.
        QCOMPARE(percentText(-1e21), QStringLiteral("(0%)"));
    }

    void unusableCountAtOpeningLeavesTheDialogNarrow_data() {
        QTest::addColumn<bool>("ctsHeld");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("NOPE") << true << QByteArray("NOPE");
        // An empty reply in this table means that none is scripted, so the meter stays silent.
        QTest::newRow("silent meter") << true << QByteArray();
        QTest::newRow("CTS never held") << false << QByteArray();
        QTest::newRow("above 4095") << true << QByteArray("6000");
        // The first count past the limit; 4095 itself is accepted as 100%.
        QTest::newRow("just above 4095") << true << QByteArray("4096");
        QTest::newRow("OKAY") << true << QByteArray("OKAY");
        QTest::newRow("stale clock bytes") << true << QByteArray("0924271050");
        // Too long for a 64-bit integer, so the conversion itself has to fail cleanly and not wrap
        // round to some plausible count.
        QTest::newRow("21 digits") << true << QByteArray("999999999999999999999");
        QTest::newRow("negative") << true << QByteArray("-001");
        // Neither this row nor "12AB" may be read as the number it starts with: the whole reply
        // has to be a whole number.
        QTest::newRow("a fraction") << true << QByteArray("20.5");
        QTest::newRow("digits then text") << true << QByteArray("12AB");
    }

    void unusableCountAtOpeningLeavesTheDialogNarrow() {
        QFETCH(bool, ctsHeld);
        QFETCH(QByteArray, reply);
        // The wide form comes from a Program of its own, so its exchange cannot mix with the one
        // under test. Comparing with a real wide form also avoids a fixed pixel width, which would
        // depend on fonts and style.
        Program wideProgram;
        auto wide = openHalfFree(wideProgram);

        Program program;
        program.meter.setCts(ctsHeld);
        if (!reply.isEmpty())
            program.meter.replyTo("C", reply);
        auto form = open(program);
        QVERIFY(!panelShown(*form));
        QVERIFY(form->width() < wide->width());
        QVERIFY(program.prompts.messages.isEmpty());
        // "&Ok" and "E&xit" stand at the right edge of either layout.
        for (Rep_form *dialog : {form.get(), wide.get()}) {
            const QWidget *ok = control<QWidget>(dialog, "IDEXIT");
            QVERIFY(ok->geometry().right() > dialog->width() - 30);
        }
    }

    void resetClearsAndShowsTheNewCount() {
        Program program;
        auto form = openHalfFree(program);
        // Scripted only now, since the opening has already used its own reply to "C". No answer to
        // the question is scripted, and the reset goes ahead, so an empty answer list counts as
        // OK.
        program.meter.replyTo("M", "OKAY");
        program.meter.replyTo("C", "4095");

        click(form.get(), "IDRESET");

        // The first "C" is from the opening, "M" clears the memory and the second "C" fetches the
        // count that is then shown.
        QCOMPARE(program.meter.written, QByteArray("CMC"));
        QCOMPARE(percent(*form), QStringLiteral("(100%)"));
        QCOMPARE(bar(*form)->share(), 1.0);
        QVERIFY(toldAfterTheQuestion(program).isEmpty());
        QVERIFY(buttonsEnabled(*form));
    }

    // Clearing loses the meter's only copy of its log: asked first, with
    // Cancel as the default answer, and nothing is sent unless confirmed.
    void resetAsksFirst_data() {
        QTest::addColumn<qint16>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("percent");
        QTest::newRow("OK") << UserPrompts::AnswerOk << QByteArray("CMC")
                            << QStringLiteral("(100%)");
        // The single "C" is the one from the opening: after Cancel neither the reset nor a new
        // count is sent, so the old 50% stays.
        QTest::newRow("Cancel") << UserPrompts::AnswerCancel << QByteArray("C")
                                << QStringLiteral("(50%)");
    }

    void resetAsksFirst() {
        QFETCH(qint16, answer);
        QFETCH(QByteArray, written);
        QFETCH(QString, percent);
        Program program;
        auto form = openHalfFree(program);
        // Both replies are scripted in the Cancel row too, so a reset sent by mistake would
        // succeed there and show up in the bytes and the percentage.
        program.meter.replyTo("M", "OKAY");
        program.meter.replyTo("C", "4095");
        program.prompts.answers << answer;

        click(form.get(), "IDRESET");

        QCOMPARE(program.meter.written, written);
        QCOMPARE(program.prompts.messages.size(), 1);
        const ScriptedPrompts::Message &question = program.prompts.messages.first();
        QCOMPARE(question.text, ResetQuestion);
        QCOMPARE(question.icon, UserPrompts::Icon::Question);
        QCOMPARE(question.buttons, UserPrompts::Buttons::OkCancelDefaultCancel);
        QCOMPARE(question.title, QStringLiteral("QXLink"));
        QCOMPARE(program.defs.MsgAnswer, answer);
        QCOMPARE(::percent(*form), percent);
        QVERIFY(buttonsEnabled(*form));
    }

    void resetRefusedTellsAndKeepsTheBar_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("NOPE") << QByteArray("NOPE");
        // The answer is compared with its case: only "OKAY" in capitals counts as done.
        QTest::newRow("okay in lower case") << QByteArray("okay");
    }

    void resetRefusedTellsAndKeepsTheBar() {
        QFETCH(QByteArray, reply);
        Program program;
        auto form = openHalfFree(program);
        program.meter.replyTo("M", reply);

        click(form.get(), "IDRESET");

        // No second "C" follows a refusal, as the memory has not changed.
        QCOMPARE(program.meter.written, QByteArray("CM"));
        // The question comes first and the failure second, which is why the last message is the
        // one examined.
        QCOMPARE(program.prompts.messages.size(), 2);
        const ScriptedPrompts::Message &message = program.prompts.messages.last();
        QCOMPARE(message.text, QStringLiteral("Memory NOT Reset!"));
        QCOMPARE(message.title, QStringLiteral("Reset Memory Attempt Failed"));
        QCOMPARE(message.icon, UserPrompts::Icon::Information);
        QCOMPARE(message.buttons, UserPrompts::Buttons::Ok);
        QCOMPARE(program.defs.MsgAnswer, UserPrompts::AnswerOk);
        QCOMPARE(percent(*form), QStringLiteral("(50%)"));
        QCOMPARE(bar(*form)->share(), 2048.0 / 4095);
        QVERIFY(buttonsEnabled(*form));
    }

    void resetLostOnTheLineSaysNothing_data() {
        QTest::addColumn<bool>("ctsHeld");
        QTest::newRow("silent meter") << true;
        QTest::newRow("CTS dropped") << false;
    }

    void resetLostOnTheLineSaysNothing() {
        QFETCH(bool, ctsHeld);
        Program program;
        auto form = openHalfFree(program);
        // Changed only after the form is open, so the first count is read normally and there is a
        // 50% to keep.
        program.meter.setCts(ctsHeld);

        click(form.get(), "IDRESET");

        // Silence on the line is treated differently from a refusal: "NOPE" brings up a message,
        // no answer at all does not.
        QVERIFY(toldAfterTheQuestion(program).isEmpty());
        QCOMPARE(percent(*form), QStringLiteral("(50%)"));
        QVERIFY(buttonsEnabled(*form));
        QVERIFY(form->cursor().shape() != Qt::WaitCursor);
    }

    void countAfterResetIsShownOnlyWhenUsable_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("percent");
        // After a reset "NOPE" shows as an empty memory, although the same reply at opening leaves
        // the panel hidden. The other unusable replies keep the previous figure.
        QTest::newRow("NOPE reads as 0") << QByteArray("NOPE") << QStringLiteral("(0%)");
        QTest::newRow("above 4095") << QByteArray("5000") << QStringLiteral("(50%)");
        QTest::newRow("negative") << QByteArray("-001") << QStringLiteral("(50%)");
        QTest::newRow("OKAY") << QByteArray("OKAY") << QStringLiteral("(50%)");
        QTest::newRow("21 digits")
            << QByteArray("999999999999999999999") << QStringLiteral("(50%)");
        QTest::newRow("silent meter") << QByteArray() << QStringLiteral("(50%)");
        QTest::newRow("1024") << QByteArray("1024") << QStringLiteral("(25%)");
    }

    void countAfterResetIsShownOnlyWhenUsable() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, percent);
        Program program;
        auto form = openHalfFree(program);
        program.meter.replyTo("M", "OKAY");
        program.meter.replyTo("C", reply);

        click(form.get(), "IDRESET");

        QCOMPARE(::percent(*form), percent);
        QVERIFY(toldAfterTheQuestion(program).isEmpty());
    }

    // While the meter clears its memory the dialog can neither start a second
    // reset nor close, and shows the hourglass.
    void resetHoldsTheDialogWhileItWaits() {
        Program program;
        auto form = openHalfFree(program);
        // The third argument delays the reply by that many passes of the pacer, which gives onPass
        // a wait to act in.
        program.meter.replyTo("M", "OKAY", 30);
        program.meter.replyTo("C", "4095");
        QSignalSpy finished(form.get(), &QDialog::finished);
        bool checked = false;
        program.pacer.onPass = [&] {
            if (checked)
                return;
            // Set before the checks: a failing QVERIFY returns from the lambda only, and the next
            // pass must not run it all again.
            checked = true;
            QVERIFY(!buttonsEnabled(*form));
            QCOMPARE(form->cursor().shape(), Qt::WaitCursor);
            // Escape, the window's close request and a direct reject() are three separate ways
            // out, and all of them have to be held back.
            QTest::keyClick(form.get(), Qt::Key_Escape);
            form->close();
            form->reject();
        };

        click(form.get(), "IDRESET");

        // Proves that the hook ran. Without it, a reset that never waited would skip the checks
        // made during the wait unnoticed.
        QVERIFY(checked);
        QVERIFY(finished.isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(program.meter.written, QByteArray("CMC"));
        QVERIFY(buttonsEnabled(*form));
        QVERIFY(form->cursor().shape() != Qt::WaitCursor);
        QCOMPARE(percent(*form), QStringLiteral("(100%)"));
    }

    // Reset pressed from the keyboard: the keys typed while the meter clears
    // its memory reach no field, and the focus never rests in one.
    void keysTypedDuringAResetChangeNoField() {
        Program program;
        auto form = openHalfFree(withIdentifiers(program));
        // Keyboard focus needs an active window, so the test waits for activation before it gives
        // the button the focus.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        program.meter.replyTo("M", "OKAY", 30);
        program.meter.replyTo("C", "4095");
        QWidget *reset = control<QWidget>(form.get(), "IDRESET");
        // The risk starts here: when a button with the focus is disabled, Qt passes the focus on
        // to the next control, which could be an identifier field.
        reset->setFocus(Qt::TabFocusReason);
        QList<QWidget *> focusDuringTheWait;
        program.pacer.onPass = [&] {
            QWidget *focus = form->focusWidget();
            focusDuringTheWait << focus;
            // With no control in focus the keys go to the form itself, as they would from a real
            // keyboard.
            QWidget *target = focus ? focus : form.get();
            // Alt+X is the shortcut of "E&xit" and would close the dialog; the plain Z would land
            // in a field that had the focus.
            QTest::keyClick(target, Qt::Key_X, Qt::AltModifier);
            QTest::keyClick(target, Qt::Key_Z);
        };

        QTest::keyClick(reset, Qt::Key_Space);
        // Cleared so that no later pass goes on typing keys.
        program.pacer.onPass = nullptr;

        QCOMPARE(program.meter.written, QByteArray("CMC"));
        QCOMPARE(shown(form.get(), "IDINSTID"), QStringLiteral("QX740A01"));
        QCOMPARE(shown(form.get(), "IDUSERID"), QStringLiteral("JSMITH___"));
        QVERIFY(isChosen(form.get(), "IDDB"));
        QVERIFY(!focusDuringTheWait.isEmpty());
        // A null entry passes, because having no focus at all during the wait is acceptable too.
        for (QWidget *focus : focusDuringTheWait)
            QVERIFY(!qobject_cast<QLineEdit *>(focus));
        QVERIFY(!qobject_cast<QLineEdit *>(form->focusWidget()));
    }

    // A reset clicked while another window's exchange holds the line.
    void resetOnABusyLineIsNotDone() {
        Program program;
        auto form = openHalfFree(program);
        program.meter.replyTo("P", " 0.0", 20);
        bool clicked = false;
        program.pacer.onPass = [&] {
            if (clicked)
                return;
            // Set before the click, so that passes made while the click is handled cannot click a
            // second time.
            clicked = true;
            click(form.get(), "IDRESET");
        };
        QCOMPARE(program.exchange.Get_Comm_Data("P", 4), QByteArray(" 0.0"));

        QVERIFY(clicked);
        // No "M" appears: the question was asked and confirmed, but the reset gave way to the
        // exchange in progress, whose reply still arrived whole.
        QCOMPARE(program.meter.written, QByteArray("CP"));
        QCOMPARE(toldAfterTheQuestion(program), QStringList{QStringLiteral("Memory NOT Reset!")});
        QVERIFY(buttonsEnabled(*form));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestRepForm)
#include "tst_rep_form.moc"
