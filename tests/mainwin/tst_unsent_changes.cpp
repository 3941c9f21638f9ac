// SPDX-License-Identifier: GPL-3.0-or-later
// Settings and an RF table the meter lacks: the main window marks them while
// they last, by their contents, and Exit does not lose them without asking.
#include "default_setup.h"
#include "man_form_fixture.h"
#include "memory_settings_store.h"
#include "modal_window.h"
#include "par_form.h"
#include "res_form.h"
#include "rf_table_codec.h"
#include "setup_codec.h"
#include "wire_forms.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// The full wording the tests expect. The same text serves as the marker in the window and as the
// start of the question on leaving.
const QString SettingsUnsent = QStringLiteral("Settings changed — not sent to the 740QX");
const QString TableUnsent = QStringLiteral("RF table changed — not sent to the 740QX");
const QString BothUnsent = QStringLiteral("Settings and RF table changed — not sent to the 740QX");

// Exit's buttons, left to right.
enum Answer { Transmit, Save, Discard, Cancel, NotAsked };

// Reads from an empty in-memory store, so the result does not depend on settings saved on the
// machine that runs the tests.
Setupdef defaults() {
    Setupdef defs;
    Fill_Default_Setup(MemorySettingsStore(), defs);
    return defs;
}

// What the meter holds: other than the program's defaults and its edits below.
QByteArray meterSettings() {
    SetupRecord setup = defaults().Setup;
    // 0077 is neither the default of 100 nor the 42 typed in the tests, so after a retrieval both
    // of those count as different from the meter.
    setSetupText(setup, SetupText::PeakAlarm, "0077");
    return encodeSettingsBlock(setup);
}
QByteArray meterTable() {
    RFTableArray table = defaults().RFTable;
    // Changes a name in the fourth entry, while the tests edit the factor of the first. The
    // meter's table thus differs from the program's with or without an edit.
    table[3].Name.assign("TOLUENE");
    return encodeRFTable(table);
}

// Yields null if the window has no button of that name; the callers use the result unchecked.
QPushButton *control(QWidget &window, const char *name) {
    return window.findChild<QPushButton *>(QLatin1String(name));
}

// Enters the field as Tab would, types, and leaves it with Tab: focus events
// reach only the active window.
void typeInto(QWidget &window, const char *field, const QString &keys) {
    auto *edit = window.findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY(edit);
    // A masked field puts its cursor at the start only on focus-in, and the
    // main window's own late activation may take the focus back meanwhile.
    QTRY_VERIFY([&] {
        window.activateWindow();
        edit->setFocus(Qt::TabFocusReason);
        return edit->hasFocus();
    }());
    // Typed only once the field holds the focus, so the mask's cursor is at its start.
    QTest::keyClicks(edit, keys);
    // Leaving the field lets it finish its own handling of the text before a button is clicked.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Parameters: the Peak Alarm as typed, then "&Ok".
void setPeakAlarm(ManFormFixture &f, const QString &typed) {
    // The first function opens the dialog, the second works in it while it is open. Since the
    // second ends by clicking the closing button, the dialog's result is in the program when this
    // returns.
    QVERIFY(withModal<Par_form>(
        *f.form, [&] { f.button("btn_Parameters")->click(); },
        [&](Par_form &dialog) {
            typeInto(dialog, "IDPA", typed);
            control(dialog, "IDEXIT")->click();
        }));
}

// Table: the first entry's factor as typed, then "&Ok".
void setFirstFactor(ManFormFixture &f, const QString &typed) {
    QVERIFY(withModal<Res_form>(
        *f.form, [&] { f.button("btn_RF")->click(); },
        [&](Res_form &editor) {
            typeInto(editor, "IDFACTOR", typed);
            control(editor, "IDEXIT")->click();
        }));
}

// Table: its "&Load" or "&Save", then "&Ok".
void tableFile(ManFormFixture &f, const char *button) {
    // Queued before the dialog asks for it. Saving and loading use the same name, so a load step
    // reads what an earlier save step wrote in the same test.
    f.prompts.fileNames << f.recordsFolder.filePath("gases.RFT");
    QVERIFY(withModal<Res_form>(
        *f.form, [&] { f.button("btn_RF")->click(); },
        [&](Res_form &editor) {
            control(editor, button)->click();
            control(editor, "IDEXIT")->click();
        }));
}

void settingsFile(ManFormFixture &f, const char *item) {
    // As in tableFile, saving and loading share one file name, so the load step needs a save step
    // before it.
    f.prompts.fileNames << f.recordsFolder.filePath("site.740");
    f.action(item)->trigger();
}

using Step = std::function<void(ManFormFixture &)>;
// Maps the step names used in the data rows to actions. The functions hold no state of their own
// and work on the fixture passed in, so one table serves every test.
const QHash<QString, Step> &steps() {
    // The undo steps type the default values back in, 100 for the alarm and 0100 for the factor;
    // the marker must then go because the contents agree again. The "meter" steps click nothing
    // and only change how the next transfer is answered, so they have to come before it.
    static const QHash<QString, Step> all{
        {"edit settings", [](ManFormFixture &f) { setPeakAlarm(f, "42"); }},
        {"undo settings edit", [](ManFormFixture &f) { setPeakAlarm(f, "100"); }},
        {"edit table", [](ManFormFixture &f) { setFirstFactor(f, "0250"); }},
        {"undo table edit", [](ManFormFixture &f) { setFirstFactor(f, "0100"); }},
        {"retrieve settings", [](ManFormFixture &f) { f.button("btn_Retrieve")->click(); }},
        {"transmit settings", [](ManFormFixture &f) { f.button("btn_Apply")->click(); }},
        {"retrieve table", [](ManFormFixture &f) { f.button("btn_Get")->click(); }},
        {"transmit table", [](ManFormFixture &f) { f.button("btn_Send")->click(); }},
        {"restore defaults", [](ManFormFixture &f) { f.action("mnuFileItem0")->trigger(); }},
        {"save settings file", [](ManFormFixture &f) { settingsFile(f, "mnuFileItem4"); }},
        {"load settings file", [](ManFormFixture &f) { settingsFile(f, "mnuFileItem1"); }},
        {"save table file", [](ManFormFixture &f) { tableFile(f, "IDSAVE"); }},
        {"load table file", [](ManFormFixture &f) { tableFile(f, "IDLOAD"); }},
        {"meter refuses settings", [](ManFormFixture &f) { f.meter.replyTo("N", "NOPE"); }},
        {"meter refuses table", [](ManFormFixture &f) { f.meter.replyTo("f", "NOPE"); }},
        {"meter silent", [](ManFormFixture &f) { f.meter.replyTo("S", ""); }},
    };
    return all;
}

// Linked with a meter that holds other settings and table than the program
// and takes what it is sent.
void linkUp(ManFormFixture &f) {
    // All replies are set before connecting, so the later steps find a meter that answers each of
    // the four transfers.
    f.meter.replyTo("X", "OK");
    f.meter.replyTo("S", meterSettings());
    f.meter.replyTo("F", meterTable());
    f.meter.replyTo("N", "OKAY");
    f.meter.replyTo("f", "OKAY");
    f.form->Connect_Communication();
    QVERIFY(f.form->Connected());
}

void run(ManFormFixture &f, const QStringList &names) {
    for (const QString &name : names) {
        // A mistyped step fails here with its name. Looked up without this check it would give an
        // empty function, and calling that throws.
        QVERIFY2(steps().contains(name), qPrintable(name));
        steps()[name](f);
    }
}

QLabel *notice(const ManFormFixture &f) {
    return f.form->findChild<QLabel *>("lblUnsent");
}

// The marker: a lasting text under the status line and a "*" before the title.
void verifyMarker(const ManFormFixture &f, const QString &expected) {
    QCOMPARE(notice(f)->text(), expected);
    // The form is not shown in most tests, so isVisible() would be false in any case.
    // isVisibleTo() tells whether the label would show along with its form.
    QCOMPARE(notice(f)->isVisibleTo(f.form.get()), !expected.isEmpty());
    QCOMPARE(f.form->windowTitle(), expected.isEmpty() ? "QXLink" : "*QXLink");
}
} // namespace

class TestUnsentChanges : public QObject {
    Q_OBJECT
private slots:
    // While the RF table comes in, its editor cannot be opened: the table read
    // would replace an edit made there meanwhile. Both openers say why, and
    // open again once the table is in.
    void theTableEditorWaitsForARetrieval() {
        ManFormFixture f;
        f.meter.replyTo("X", "OK");
        f.button("btn_Connect")->click();
        f.meter.replyTo("F", encodeRFTable(defaults().RFTable), 50);
        QPushButton *editor = f.button("btn_RF");
        QAction *item = f.action(QStringLiteral("mnuRFItem0"));
        const QString why = QStringLiteral("The RF table is being retrieved from the 740QX");
        // The state is recorded inside the wait and judged afterwards, because a QVERIFY in the
        // callback would return from the callback alone.
        bool closedWithReason = false;
        // Starts at -1 so that a callback that never got to count is not mistaken for "no editor
        // opened".
        int editorsOpened = -1;
        f.pacer.onPass = [&] {
            // Acts on a single pass, chosen to fall while the table is still coming in.
            if (f.pacer.passes != 20)
                return;
            closedWithReason =
                !editor->isEnabled() && !item->isEnabled() && editor->toolTip().startsWith(why) &&
                item->toolTip().startsWith(why) && editor->accessibleDescription().startsWith(why);
            // Both openers are tried as a user would try them. Qt ignores trigger() on a disabled
            // action and click() on a disabled button, so no editor may appear.
            item->trigger();
            editor->click();
            editorsOpened = int(f.form->findChildren<Res_form *>().size());
        };
        f.button("btn_Get")->click();
        QVERIFY(closedWithReason);
        QCOMPARE(editorsOpened, 0);
        QCOMPARE(f.status(), QStringLiteral("RF table retrieved successfully."));
        QVERIFY(editor->isEnabled());
        QVERIFY(item->isEnabled());
        // The reason must go again too: the tooltip is empty and the description is back to its
        // usual text.
        QVERIFY(editor->toolTip().isEmpty());
        QCOMPARE(editor->accessibleDescription(), QStringLiteral("Modify the RF table."));
    }

    void markerFollowsWhatTheMeterLacks_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at start") << QStringList{} << "";
        QTest::newRow("settings edited") << QStringList{"edit settings"} << SettingsUnsent;
        QTest::newRow("table edited") << QStringList{"edit table"} << TableUnsent;
        QTest::newRow("both edited") << QStringList{"edit settings", "edit table"} << BothUnsent;
        QTest::newRow("settings edited back")
            << QStringList{"edit settings", "undo settings edit"} << "";
        QTest::newRow("table edited back") << QStringList{"edit table", "undo table edit"} << "";
        QTest::newRow("settings transmitted")
            << QStringList{"edit settings", "transmit settings"} << "";
        // The two halves are tracked separately: sending the settings clears their part of the
        // marker and leaves the table's.
        QTest::newRow("settings transmitted, table still edited")
            << QStringList{"edit settings", "edit table", "transmit settings"} << TableUnsent;
        // The refusal is arranged after the edit and before the transmission. A meter that does
        // not answer "OKAY" has not taken the block, so the marker stays.
        QTest::newRow("settings refused")
            << QStringList{"edit settings", "meter refuses settings", "transmit settings"}
            << SettingsUnsent;
        QTest::newRow("settings retrieved over an edit")
            << QStringList{"edit settings", "retrieve settings"} << "";
        // A retrieval that gets no answer must leave the edit alone, and the marker with it.
        QTest::newRow("retrieval failed")
            << QStringList{"edit settings", "meter silent", "retrieve settings"} << SettingsUnsent;
        QTest::newRow("table transmitted") << QStringList{"edit table", "transmit table"} << "";
        QTest::newRow("table refused")
            << QStringList{"edit table", "meter refuses table", "transmit table"} << TableUnsent;
        QTest::newRow("table retrieved over an edit")
            << QStringList{"edit table", "retrieve table"} << "";
        // The retrieval shows that the meter holds an alarm of 0077. Going back to the defaults
        // then departs from the meter, although it is no edit by hand.
        QTest::newRow("defaults restored over a retrieval")
            << QStringList{"retrieve settings", "restore defaults"} << SettingsUnsent;
        // A copy on disk does not bring the settings to the meter, so saving leaves the marker on.
        QTest::newRow("settings saved to a file")
            << QStringList{"edit settings", "save settings file"} << SettingsUnsent;
        // The alarm goes to 42, is saved, goes back to 100, which clears the marker, and becomes
        // 42 again on loading. Only the load can account for the marker at the end.
        QTest::newRow("settings file loaded")
            << QStringList{"edit settings", "save settings file", "undo settings edit",
                           "load settings file"}
            << SettingsUnsent;
        QTest::newRow("table saved to a file")
            << QStringList{"edit table", "save table file"} << TableUnsent;
        QTest::newRow("table file loaded")
            << QStringList{"edit table", "save table file", "undo table edit", "load table file"}
            << TableUnsent;
    }
    void markerFollowsWhatTheMeterLacks() {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        ManFormFixture f;
        linkUp(f);
        // Being linked to a meter with other contents does not set the marker by itself, so
        // whatever shows later comes from the steps.
        verifyMarker(f, QString());
        run(f, steps);
        verifyMarker(f, expected);
    }

    // Screen readers read the marker as the window's name and the notice as text.
    void accessibilityToolsReadTheMarker() {
        ManFormFixture f;
        // The accessible state is that of the real window, so here the form has to be on screen.
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        setPeakAlarm(f, "42");
        QCOMPARE(QAccessible::queryAccessibleInterface(f.form.get())->text(QAccessible::Name),
                 QStringLiteral("*QXLink"));
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(notice(f));
        QCOMPARE(text->text(QAccessible::Name), SettingsUnsent);
        QVERIFY(!text->state().invisible);
    }

    void exitSettlesWhatTheMeterLacks_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("files"); // named in the save dialogs; "" cancels
        QTest::addColumn<int>("exits");
        QTest::addColumn<QString>("after");   // the marker
        QTest::addColumn<QByteArray>("sent"); // the command letters the meter got
        QTest::addColumn<QStringList>("saved");
        const QStringList none;
        const QStringList both{"edit settings", "edit table"};
        // With nothing unsent no answer is scripted, and the program must leave without asking.
        QTest::newRow("nothing unsent")
            << none << int(NotAsked) << none << 1 << "" << QByteArray() << none;
        // Discarding leaves the program without touching the data, so the marker still stands
        // afterwards.
        QTest::newRow("discard") << QStringList{"edit settings"} << int(Discard) << none << 1
                                 << SettingsUnsent << QByteArray() << none;
        QTest::newRow("cancel") << both << int(Cancel) << none << 0 << BothUnsent << QByteArray()
                                << none;
        QTest::newRow("transmit settings") << QStringList{"edit settings"} << int(Transmit) << none
                                           << 1 << "" << QByteArray("N") << none;
        QTest::newRow("transmit table") << QStringList{"edit table"} << int(Transmit) << none << 1
                                        << "" << QByteArray("f") << none;
        // Settings go first, then the table, hence "Nf".
        QTest::newRow("transmit both")
            << both << int(Transmit) << none << 1 << "" << QByteArray("Nf") << none;
        // A refused first block ends the attempt: the table is not sent, the program stays open
        // and both remain unsent.
        QTest::newRow("settings refused")
            << QStringList{"edit settings", "edit table", "meter refuses settings"} << int(Transmit)
            << none << 0 << BothUnsent << QByteArray("N") << none;
        // The settings have arrived and lose their mark although the exit is given up; only the
        // table is still owed.
        QTest::newRow("table refused after the settings went")
            << QStringList{"edit settings", "edit table", "meter refuses table"} << int(Transmit)
            << none << 0 << TableUnsent << QByteArray("Nf") << none;
        QTest::newRow("save settings")
            << QStringList{"edit settings"} << int(Save) << QStringList{"exit.740"} << 1
            << SettingsUnsent << QByteArray() << QStringList{"exit.740"};
        QTest::newRow("save both")
            << both << int(Save) << QStringList{"exit.740", "exit.RFT"} << 1 << BothUnsent
            << QByteArray() << QStringList{"exit.740", "exit.RFT"};
        QTest::newRow("settings file cancelled")
            << both << int(Save) << QStringList{""} << 0 << BothUnsent << QByteArray() << none;
        // Cancelling the second dialog calls off the exit, but the settings file written before it
        // stays on disk.
        QTest::newRow("table file cancelled after the settings file")
            << both << int(Save) << QStringList{"exit.740", ""} << 0 << BothUnsent << QByteArray()
            << QStringList{"exit.740"};
        // The folder in this path does not exist, so writing fails. A failed save must keep the
        // program open.
        QTest::newRow("settings file fails")
            << QStringList{"edit settings"} << int(Save) << QStringList{"no folder/exit.740"} << 0
            << SettingsUnsent << QByteArray() << none;
    }
    void exitSettlesWhatTheMeterLacks() {
        QFETCH(QStringList, steps);
        QFETCH(int, answer);
        QFETCH(QStringList, files);
        QFETCH(int, exits);
        QFETCH(QString, after);
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, saved);
        ManFormFixture f;
        linkUp(f);
        run(f, steps);
        // Drops the bytes of connecting and of the steps, so that only what Exit sends is counted.
        f.meter.written.clear();
        // An empty name is passed on as it is, since completing it with the folder would turn a
        // cancelled dialog into a path.
        for (const QString &file : files)
            f.prompts.fileNames << (file.isEmpty() ? file : f.recordsFolder.filePath(file));
        if (answer != NotAsked)
            f.prompts.questionAnswers << answer;

        f.button("btn_Exit")->click();
        QCOMPARE(f.prompts.questions.size(), answer == NotAsked ? 0 : 1);
        QCOMPARE(f.exits, exits);
        verifyMarker(f, after);
        QByteArray commands;
        // Blocks are stepped over by their length, because their bytes could look like command
        // letters. After "N" the next letter is 1 + SettingsBlockBytes further on, after "f" 1 +
        // RFTableBytes.
        for (qsizetype at = 0; at < f.meter.written.size();) { // a letter, then its block if any
            const char letter = f.meter.written[at];
            commands += letter;
            at += 1 + (letter == 'N' ? SettingsBlockBytes : letter == 'f' ? RFTableBytes : 0);
        }
        QCOMPARE(commands, sent);
        for (const QString &file : saved)
            QVERIFY2(QFile::exists(f.recordsFolder.filePath(file)), qPrintable(file));
        // Where names were given but no file is expected, a cancelled or failed save must not
        // leave one behind, not even empty.
        if (saved.isEmpty() && !files.isEmpty())
            QVERIFY(QDir(f.recordsFolder.path()).entryList({"exit.*"}, QDir::Files).isEmpty());
    }

    // What the sent blocks and the saved files hold is the program's.
    void transmittedAndSavedBlocksAreTheEdited() {
        ManFormFixture f;
        linkUp(f);
        run(f, {"edit settings", "edit table"});
        // A reference to the form's own data, so the comparison below uses what the program holds
        // after leaving.
        const Setupdef &defs = f.form->setupdef();
        f.meter.written.clear();
        f.prompts.questionAnswers << Transmit;
        f.form->Do_Exit();
        QCOMPARE(f.meter.written,
                 "N" + encodeSettingsBlock(defs.Setup) + "f" + encodeRFTable(defs.RFTable));
        // "42" as typed is kept padded to four digits.
        QCOMPARE(defs.Setup.PeakAlarm.text(), QByteArray("0042"));

        // A second window that is never linked: saving on the way out needs no meter.
        ManFormFixture g;
        run(g, {"edit settings", "edit table"});
        g.prompts.questionAnswers << Save;
        g.prompts.fileNames << g.recordsFolder.filePath("a.740")
                            << g.recordsFolder.filePath("a.RFT");
        g.form->Do_Exit();
        QCOMPARE(g.exits, 1);
        QFile settings(g.recordsFolder.filePath("a.740")), table(g.recordsFolder.filePath("a.RFT"));
        QVERIFY(settings.open(QIODevice::ReadOnly) && table.open(QIODevice::ReadOnly));
        // The settings file is compared with encodeSetupRecord, unlike the block sent to the
        // meter, which is encodeSettingsBlock. The table has one encoding for both.
        QCOMPARE(settings.readAll(), encodeSetupRecord(g.form->setupdef().Setup));
        QCOMPARE(table.readAll(), encodeRFTable(g.form->setupdef().RFTable));
    }

    // The question names what is unsent; with no link Transmit is shown but
    // cannot be chosen, and Cancel is what Escape and Enter answer.
    void theQuestionSaysWhatIsUnsent_data() {
        QTest::addColumn<bool>("linked");
        QTest::newRow("linked") << true;
        QTest::newRow("no link") << false;
    }
    void theQuestionSaysWhatIsUnsent() {
        QFETCH(bool, linked);
        ManFormFixture f;
        if (linked)
            linkUp(f);
        run(f, {"edit table"});
        // Scripted even for the row without a link, where the button cannot be chosen, to see what
        // the program does with such an answer.
        f.prompts.questionAnswers << Transmit;
        f.form->Do_Exit();
        QCOMPARE(f.prompts.questions.size(), 1);
        const UserPrompts::Question &asked = f.prompts.questions[0];
        QCOMPARE(asked.title, QStringLiteral("QXLink"));
        QVERIFY2(asked.text.startsWith(TableUnsent), qPrintable(asked.text));
        QCOMPARE(asked.text.contains("no link"), !linked);
        QStringList captions;
        for (const UserPrompts::Question::Button &button : asked.buttons)
            captions << button.caption;
        QCOMPARE(captions, (QStringList{"&Transmit", "&Save to File…", "&Discard", "&Cancel"}));
        // The Answer values double as indexes into the buttons, so the enum and the captions above
        // must keep the same order.
        QCOMPARE(asked.buttons[Transmit].enabled, linked);
        QCOMPARE(asked.cancelIndex, int(Cancel));
        // Without a link Transmit achieves nothing, so the program must stay open rather than drop
        // the edit.
        QCOMPARE(f.exits, linked ? 1 : 0);
    }

    // Each way out asks, once.
    void everyWayOutAsks_data() {
        QTest::addColumn<QString>("way");
        // Each name is also the value handed to the test, and the two with "Ctrl" are read as key
        // sequences there, so their spelling matters.
        for (const char *way : {"button", "menu", "Ctrl+X", "Ctrl+Q", "close box"})
            QTest::newRow(way) << way;
    }
    void everyWayOutAsks() {
        QFETCH(QString, way);
        ManFormFixture f;
        f.form->show();
        // Key shortcuts are delivered only to an active window.
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        run(f, {"edit settings"});
        f.form->activateWindow(); // the dialog's closing leaves no window active here
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        const auto leave = [&] {
            if (way == "button")
                f.button("btn_Exit")->click();
            else if (way == "menu")
                f.action("mnuFileItem6")->trigger();
            else if (way == "close box")
                f.form->close();
            else
                QTest::keySequence(f.form.get(), QKeySequence(way));
        };
        // One answer per attempt: the first calls the exit off, the second lets it happen. That
        // also shows that a cancelled exit asks again the next time.
        f.prompts.questionAnswers << Cancel << Discard;
        leave();
        QCOMPARE(f.prompts.questions.size(), 1);
        // For the close box this means that the closing itself was refused, not merely that a
        // question came up.
        QCOMPARE(f.exits, 0);
        leave();
        // Two in total means one question for each attempt; a way out that went through the check
        // twice would count more.
        QCOMPARE(f.prompts.questions.size(), 2);
        QCOMPARE(f.exits, 1);
    }
};

QTEST_MAIN(TestUnsentChanges)
#include "tst_unsent_changes.moc"
