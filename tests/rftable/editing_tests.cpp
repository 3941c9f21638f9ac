// SPDX-License-Identifier: GPL-3.0-or-later
#include "res_form_driver.h"

// Drives the response factor dialog through its widgets and checks three things against each
// other: what the fields show, what the list line shows, and what the table holds. A Program keeps
// the tables and the editor's state, while an Editor is one opening of the dialog on it, so a
// second Editor on the same Program shows what outlives a closing. Typing goes into RFTableEdit at
// once, and RFTable takes it over only when the dialog is accepted. Tests that need keyboard focus
// first check that the window is active.
class TestResFormEditing : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningShowsEntryZeroWithItsNameLocked() {
        Program program;
        Editor editor(program);

        QCOMPARE(editor.list->count(), RFEntryCount);
        for (int i = 0; i < RFEntryCount; ++i)
            QCOMPARE(editor.list->itemText(i), line(program.defs.RFTable[i]));
        QCOMPARE(editor.list->currentIndex(), 0);
        QCOMPARE(editor.name->displayText(), QStringLiteral("G10NAME4567X"));
        QCOMPARE(editor.factor->displayText(), QStringLiteral("10.60"));
        QVERIFY(!editor.name->isEnabled());

        // The sample entries count up with their index: entry 0 is G10 with 10.60, so entry 7 is
        // G17 with 17.67. A neighbour's data in either field would show at once. The name is
        // locked for entry 0, and moving away has to unlock it.
        editor.list->setCurrentIndex(7);
        QVERIFY(editor.name->isEnabled());
        QCOMPARE(editor.name->displayText(), QStringLiteral("G17NAME4567X"));
        QCOMPARE(editor.factor->displayText(), QStringLiteral("17.67"));
    }

    void reopensOnTheEntrySelectedLast() {
        Program program;
        {
            Editor editor(program);
            QVERIFY(editor.active());
            editor.list->setFocus();
            // Real key presses move the selection here, five steps from entry 0 to entry 5. The
            // position is kept although the dialog is then left through cancel.
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(editor.list, Qt::Key_Down);
            editor.click("IDCANCEL");
        }
        Editor reopened(program);
        QCOMPARE(reopened.list->currentIndex(), 5);
        QCOMPARE(reopened.name->displayText(), QStringLiteral("G15NAME4567X"));
        QVERIFY(reopened.name->isEnabled());
    }

    void typedNameIsUpperCasedAndReachesEntryAndLineAtOnce() {
        Program program;
        Editor editor(program);
        QVERIFY(editor.active());
        editor.list->setCurrentIndex(3);
        // Focus by Tab selects the whole field, so the typed letters replace the old name and
        // don't mix with it.
        editor.name->setFocus(Qt::TabFocusReason);

        QTest::keyClicks(editor.name, QStringLiteral("abc"));

        // The name field is 12 places wide: three letters and nine prompts. The list line shows
        // those nine places as blanks, plus two more before the factor.
        QCOMPARE(editor.name->displayText(), QStringLiteral("ABC_________"));
        RFEntry expected = program.defs.RFTable[3];
        expected.Name.assign("ABC");
        QVERIFY(program.defs.RFTableEdit[3] == expected);
        QCOMPARE(editor.list->itemText(3), QStringLiteral("ABC           13.63"));
        QCOMPARE(editor.list->currentIndex(), 3);
        // The accepted table must still encode to the block it started with, since nothing has
        // confirmed the edit.
        QCOMPARE(encodeRFTable(program.defs.RFTable), distinctBlock());
    }

    // The keys leave out the point, which the field supplies: 0250 becomes 02.50. Where the wire
    // bytes end in zeros the length is passed, as the array would otherwise stop at the first of
    // them.
    void typedFactorSetsTextAndWireForm_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("02.50") << "0250" << QByteArray("02.50") << QByteArray("\x40\x20\0\0", 4);
        QTest::newRow("00.05") << "0005" << QByteArray("00.05") << QByteArray("\x3D\x4C\xCC\xCD");
        // Unfilled positions reach the table as blanks, not as the prompt.
        QTest::newRow("1 only") << "1" << QByteArray("1 .  ") << QByteArray("\x3F\x80\0\0", 4);
        QTest::newRow("12 only") << "12" << QByteArray("12.  ") << QByteArray("\x41\x40\0\0", 4);
    }

    void typedFactorSetsTextAndWireForm() {
        QFETCH(QString, keys);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, wire);
        Program program;
        Editor editor(program);
        QVERIFY(editor.active());
        editor.list->setCurrentIndex(2);

        editor.type(editor.factor, keys);

        const RFEntry &entry = program.defs.RFTableEdit[2];
        QCOMPARE(entry.Value.text(), value);
        QCOMPARE(entry.ValueWire.text(), wire);
        // The separator next to the value belongs to the same entry but isn't part of the field,
        // so typing must leave it as it was.
        QCOMPARE(entry.ValueSep, program.defs.RFTable[2].ValueSep);
        QVERIFY(editor.list->itemText(2).endsWith(QString::fromLatin1(value)));
    }

    // `shown` is what the mask makes of the stored text and may differ from it. In "CO-2 gas" the
    // hyphen and the space become prompts and the letters upper case, giving "CO_2_GAS____".
    void focusInAndOutWithoutTypingChangesNothing_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name") << QByteArray("IDNAME") << QByteArray("STANDARD")
                              << QByteArray("01.00") << "STANDARD____";
        // Characters the mask does not take leave their positions unfilled.
        QTest::newRow("name the mask refuses") << QByteArray("IDNAME") << QByteArray("CO-2 gas")
                                               << QByteArray("01.00") << "CO_2_GAS____";
        QTest::newRow("factor") << QByteArray("IDFACTOR") << QByteArray("STANDARD")
                                << QByteArray("02.50") << "02.50";
        QTest::newRow("factor the mask refuses")
            << QByteArray("IDFACTOR") << QByteArray("X") << QByteArray("1.5") << "1_.__";
    }

    void focusInAndOutWithoutTypingChangesNothing() {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QString, shown);
        Program program;
        // The texts go into the table before the dialog opens, because opening is what fills the
        // edited copy.
        program.defs.RFTable[4].Name.assign(name);
        program.defs.RFTable[4].Value.assign(value);
        Editor editor(program);
        QVERIFY(editor.active());
        editor.list->setCurrentIndex(4);
        auto *edit = editor.form->findChild<QLineEdit *>(QLatin1String(field));
        QCOMPARE(edit->displayText(), shown);

        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->selectedText(), shown);
        QTest::keyClick(edit, Qt::Key_Tab);

        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->displayText(), shown);
        // The edited copy must still hold the stored text, not the shown one. Writing the field
        // back on leaving it would turn "CO-2 gas" into what the mask displays, without a key
        // being pressed.
        QVERIFY(program.defs.RFTableEdit == program.defs.RFTable);
        QCOMPARE(editor.list->itemText(4), line(program.defs.RFTable[4]));
    }

    // Destroyed while a field has the focus, the field loses it only once the
    // dialog is half gone: none of the dialog's handlers may run then, so the
    // editor's variables keep what the open dialog last set.
    void destroyedWithAFieldFocusedRunsNoHandler() {
        Program program;
        {
            Editor editor(program);
            QVERIFY(editor.active());
            editor.list->setCurrentIndex(3);
            editor.name->setFocus(Qt::TabFocusReason);
            // Shows that taking the focus did set the flag; otherwise finding it set after the
            // dialog is gone would prove nothing.
            QVERIFY(program.state.EditActive);
        }
        QVERIFY(program.state.EditActive);
        QCOMPARE(program.state.LastIndex, qint16(3));
    }

    // `how` is a key, the word close, or the name of a button to click, and the test's chain of
    // conditions tells them apart. A new row with another word is taken as a button name.
    void closingKeepsEditsOnlyThroughOk_data() {
        QTest::addColumn<QByteArray>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("&Ok") << QByteArray("IDEXIT") << true;
        QTest::newRow("Alt+O") << QByteArray("Alt+O") << true;
        QTest::newRow("Enter") << QByteArray("Enter") << true;
        QTest::newRow("E&xit") << QByteArray("IDCANCEL") << false;
        QTest::newRow("Alt+X") << QByteArray("Alt+X") << false;
        QTest::newRow("Escape") << QByteArray("Escape") << false;
        QTest::newRow("title bar") << QByteArray("close") << false;
    }

    void closingKeepsEditsOnlyThroughOk() {
        QFETCH(QByteArray, how);
        QFETCH(bool, kept);
        Program program;
        Editor editor(program);
        QVERIFY(editor.active());
        editor.list->setCurrentIndex(6);
        editor.type(editor.name, QStringLiteral("xyz"));
        editor.type(editor.factor, QStringLiteral("0250"));
        // Copied before closing, so the accepted table is compared with what was edited and not
        // with whatever closing may leave in the edited copy.
        const RFTableArray edited = program.defs.RFTableEdit;

        if (how == "Alt+O")
            QTest::keyClick(editor.form.get(), Qt::Key_O, Qt::AltModifier);
        else if (how == "Alt+X")
            QTest::keyClick(editor.form.get(), Qt::Key_X, Qt::AltModifier);
        else if (how == "Enter") {
            // Return is sent to a field, not to a button, so it must reach the dialog's Ok from
            // there.
            editor.factor->setFocus();
            QTest::keyClick(editor.factor, Qt::Key_Return);
        } else if (how == "Escape")
            QTest::keyClick(editor.factor, Qt::Key_Escape);
        else if (how == "close")
            editor.form->close();
        else
            editor.click(how);

        QTRY_VERIFY(!editor.form->isVisible()); // an access key clicks after a short delay
        QCOMPARE(editor.form->result(), kept ? QDialog::Accepted : QDialog::Rejected);
        // After a rejected closing the table must equal the starting block, decoded afresh so that
        // the comparison doesn't rest on the program's own copy.
        QVERIFY(program.defs.RFTable == (kept ? edited : decodeRFTable(distinctBlock())));
        Editor reopened(program);
        // Entry 6 is selected again in both cases: the position is remembered even when the edits
        // are dropped.
        QCOMPARE(reopened.list->currentIndex(), 6);
        QCOMPARE(reopened.list->itemText(6),
                 kept ? QStringLiteral("XYZ           02.50") : line(program.defs.RFTable[6]));
    }

    // Twelve of the widest letters and twelve of the narrowest must take equal width, which holds
    // for a fixed-pitch font. With any other, factors behind names of different letters would not
    // line up.
    void listFactorsStandInOneColumn() {
        Program program;
        Editor editor(program);
        const QFontMetrics metrics(editor.list->font());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("WWWWWWWWWWWW  ")),
                 metrics.horizontalAdvance(QStringLiteral("IIIIIIIIIIII  ")));
        QCOMPARE(editor.list->font().pointSize(), 9);
    }
};

// The result is 0 when the tests pass and something else when any fail, so a caller running
// several suites must look at each result.
int runEditingTests(int argc, char **argv) {
    TestResFormEditing tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "editing_tests.moc"
