// SPDX-License-Identifier: GPL-3.0-or-later
#include "abo_form.h"
#include "contrast_colours.h"
#include "ini_settings_store.h"
#include "logo_widget.h"
#include "man_form_fixture.h"
#include "result_word.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProperty>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// The main window: the link with its control states, the status line, exit.
class TestManForm : public QObject {
    Q_OBJECT

    // Controls that follow the link, and their state with the link up.
    static QList<QPair<QString, bool>> linkControls() {
        // The three entries marked false, btn_Connect, mnuCommItem0 and mnuCommItem3, must be
        // disabled while linked; the others must be enabled. A control added to the link's set
        // belongs here, since the handshake and disconnect tests check the whole list.
        return {{"btn_Connect", false},     {"btn_Disconnect", true},   {"btn_Retrieve", true},
                {"btn_Apply", true},        {"btn_Get", true},          {"btn_Send", true},
                {"mnuCommItem0", false},    {"mnuCommItem1", true},     {"mnuCommItem3", false},
                {"mnuSettingsItem5", true}, {"mnuSettingsItem6", true}, {"mnuRFItem2", true},
                {"mnuRFItem3", true},       {"mnuWindowsItem0", true},  {"mnuWindowsItem1", true}};
    }

    // A name is looked up as a menu item first and taken as a button only when no action has it,
    // so linkControls() can mix both kinds in one list.
    static bool isEnabled(const ManFormFixture &f, const QString &name) {
        if (QAction *item = f.action(name))
            return item->isEnabled();
        return f.button(name.toLatin1())->isEnabled();
    }

    // With the link down each control must show the opposite of its listed state: btn_Connect is
    // listed false, so linkUp == false expects it enabled. A failed QVERIFY2 returns from this
    // helper only; the calling test is marked as failed but runs on.
    static void verifyLinkControls(const ManFormFixture &f, bool linkUp) {
        for (const auto &[name, upState] : linkControls())
            QVERIFY2(isEnabled(f, name) == (linkUp ? upState : !upState), qPrintable(name));
    }

private slots:
    // Qt Test runs these slots as tests in the order declared. A slot ending in _data is not a
    // test itself: it fills the rows for the slot it is named after, which then runs once per row.
    void startsWithLinkControlsDownButWindowsOpen();
    void handshake_data();
    void handshake();
    void openFailureChangesNothing();
    void disconnectReversesTheLink();
    void secondConnectDuringHandshakeDoesNothing();
    void lineSettingsFollowTheCheckedItems_data();
    void lineSettingsFollowTheCheckedItems();
    void timedMessageStandsFromTheLatestCall();
    void hintsNeverOverwriteAMessage();
    void exitEndsTheProgramEvenFromANestedWait();
    void aboutBoxShowsTheVersionAndLicenceAndClosesOnOk();
    void startUpFillsTheDefaults();
    void unreadableSettingsStoreIsReportedAtStart();
    void settingsItemsActLikeTheButtons();
    void loadingWithoutALinkLeavesTransmitDisabled();
    void accessibilityToolsSeeCaptionsStatesAndTheStatusLine();
    void responseFactorItemsActLikeTheButtons();
    void theStatusLineSaysWhileTheLineDrains();
    void tableEditorReopensOnTheLastEntry();
    void windowsOpenModally_data();
    void windowsOpenModally();
    void runWindowIsModalFromTheButtonOnly();
    void oneRunWindowAtATime();
    void logoReadsOnLightAndDarkDesktops_data();
    void logoReadsOnLightAndDarkDesktops();
};

// The state at start is not quite the state after a disconnect, so verifyLinkControls() cannot be
// used here.
void TestManForm::startsWithLinkControlsDownButWindowsOpen() {
    ManFormFixture f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("QXLink"));
    for (const auto &[name, upState] : linkControls()) {
        // Both Windows items are open at start although no link exists, while a failed handshake
        // or a disconnect leaves them disabled. The other controls already have their link-down
        // state.
        const bool windowsItem = name.startsWith(u"mnuWindowsItem");
        QVERIFY2(isEnabled(f, name) == (windowsItem || !upState), qPrintable(name));
    }
    QVERIFY(f.status().isEmpty());
}

void TestManForm::handshake_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("cts");
    QTest::addColumn<bool>("linked");

    // Only a reply of exactly "OK" makes the link. The next rows show that a longer reply starting
    // with it, another case or a lone first letter all count as failure.
    QTest::newRow("OK") << QByteArray("OK") << true << true;
    QTest::newRow("OK and more") << QByteArray("OKAY") << true << false;
    QTest::newRow("lower case") << QByteArray("ok") << true << false;
    QTest::newRow("partial, then silence") << QByteArray("O") << true << false;
    // The meter would answer correctly here, so this row fails on the missing CTS alone and
    // handshake() expects that not even the "X" was written.
    QTest::newRow("no CTS") << QByteArray("OK") << false << false;
}

// Each row goes through the button and then checks the port, the window and the exchange together,
// so that a failed handshake is shown to leave nothing half open.
void TestManForm::handshake() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, cts);
    QFETCH(bool, linked);
    ManFormFixture f;
    f.meter.replyTo("X", reply);
    f.meter.setCts(cts);
    Qt::CursorShape cursorDuring = Qt::ArrowCursor;
    // The cursor is sampled while the handshake waits, as it is back to the arrow by the time
    // click() returns. The starting value is the arrow, so the later check also proves that the
    // hook ran, in the row without CTS too.
    f.pacer.onPass = [&] { cursorDuring = f.form->cursor().shape(); };

    f.button("btn_Connect")->click();

    QCOMPARE(f.meter.written, cts ? QByteArray("X") : QByteArray());
    // RTS is raised whether or not the handshake succeeds, and so before CTS decides if anything
    // is sent.
    QVERIFY(f.meter.rtsEnabled);
    QCOMPARE(f.form->Connected(), linked);
    // The port opens in every row, but a failed handshake must close it again, or the next attempt
    // would find it in use.
    QCOMPARE(f.meter.isOpen(), linked);
    QCOMPARE(f.status(), linked ? QStringLiteral("Link established.")
                                : QStringLiteral("Cannot establish connection with 740QX, "
                                                 "check connections."));
    verifyLinkControls(f, linked);
    QCOMPARE(cursorDuring, Qt::WaitCursor);
    QCOMPARE(f.form->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!f.form->exchange().CommBusy());
    QCOMPARE(f.form->statusLine().tag(), QStringLiteral("FALSE"));
}

// A port that does not open stops the connect before the handshake. Unlike a handshake that fails,
// it leaves the controls as they were, which is why the Windows item is checked to be still
// enabled.
void TestManForm::openFailureChangesNothing() {
    ManFormFixture f;
    f.meter.failNextOpen(3, QStringLiteral("Permission denied (/dev/ttyS1)"));
    f.action("mnuCommItem0")->trigger();

    // The number is written with a place for its sign, and 3 leaves that place blank: hence two
    // spaces after the equals sign here and one before -1 below.
    QCOMPARE(f.status(), QStringLiteral(" ERROR =  3 Permission denied (/dev/ttyS1)"));
    QVERIFY(f.meter.written.isEmpty());
    QVERIFY(!f.form->Connected());
    QVERIFY(f.button("btn_Connect")->isEnabled());
    QVERIFY(!f.button("btn_Disconnect")->isEnabled());
    QVERIFY(f.action("mnuWindowsItem0")->isEnabled()); // untouched, as at start
    QCOMPARE(f.form->statusLine().tag(), QStringLiteral("FALSE"));

    // A negative number takes the sign position itself.
    f.meter.failNextOpen(-1, QStringLiteral("Unknown error"));
    // The second attempt calls the method directly, where the first came from the menu.
    // failNextOpen() is set again because it covers one open.
    f.form->Connect_Communication();
    QCOMPARE(f.status(), QStringLiteral(" ERROR = -1 Unknown error"));
}

void TestManForm::disconnectReversesTheLink() {
    ManFormFixture f;
    f.meter.replyTo("X", "OK");
    f.form->Connect_Communication();
    QVERIFY(f.form->Connected());

    f.button("btn_Disconnect")->click();
    QVERIFY(!f.form->Connected());
    QVERIFY(!f.meter.isOpen());
    QCOMPARE(f.meter.written, QByteArray("X")); // the meter is not told
    QCOMPARE(f.status(), QStringLiteral("Terminating Communications link with 740QX."));
    // This covers the Windows items as well: open at start, they are disabled once a link has been
    // made and ended.
    verifyLinkControls(f, false);
}

// The wait inside the handshake lets events in, so a click can reach the window while
// Connect_Communication() is still on the stack. That second call must return without touching the
// port.
void TestManForm::secondConnectDuringHandshakeDoesNothing() {
    ManFormFixture f;
    // The reply is held back so that the handshake is still waiting when pass 50 comes and the
    // click lands in the middle of it.
    f.meter.replyTo("X", "OK", 100);
    f.pacer.onPass = [&] {
        if (f.pacer.passes == 50)
            f.button("btn_Connect")->click();
    };
    f.form->Connect_Communication();
    // One open and one "X" show that the click did not start a second handshake inside the first,
    // and the link check shows that it did not break the first one either.
    QCOMPARE(f.meter.opens, 1);
    QCOMPARE(f.meter.written, QByteArray("X"));
    QVERIFY(f.form->Connected());
}

void TestManForm::lineSettingsFollowTheCheckedItems_data() {
    QTest::addColumn<QString>("baudItem");
    QTest::addColumn<QString>("portItem");
    QTest::addColumn<QString>("lineSettings");
    QTest::addColumn<int>("portNumber");

    // The item numbers are not the values: baud items run from fast to slow, with BR0 for 9600 and
    // BR6 for 150, and port items count from zero, so Port0 is port 1 and Port3 is port 4.
    QTest::newRow("1&50, Com&1") << "mnuCommSetupBR6"
                                 << "mnuCommSetupPort0"
                                 << "150,n,8,1" << 1;
    QTest::newRow("&9600, Com&4") << "mnuCommSetupBR0"
                                  << "mnuCommSetupPort3"
                                  << "9600,n,8,1" << 4;
    QTest::newRow("&2400, Com&3") << "mnuCommSetupBR2"
                                  << "mnuCommSetupPort2"
                                  << "2400,n,8,1" << 3;
}

void TestManForm::lineSettingsFollowTheCheckedItems() {
    QFETCH(QString, baudItem);
    QFETCH(QString, portItem);
    QFETCH(QString, lineSettings);
    QFETCH(int, portNumber);
    ManFormFixture f;
    // Both items are chosen before connecting, because the check reads what the port was opened
    // with.
    f.action(baudItem)->trigger();
    f.action(portItem)->trigger();
    f.meter.replyTo("X", "OK");
    f.form->Connect_Communication();
    QCOMPARE(f.meter.lineSettings, lineSettings);
    QCOMPARE(f.meter.portNumber, portNumber);
}

void TestManForm::timedMessageStandsFromTheLatestCall() {
    ManFormFixture f;
    QTimer *timer = f.form->statusLine().tmrStatus();
    // This starts the timer before the watch below exists, so that only the changes made by the
    // second message are collected.
    f.form->Show_Status(QStringLiteral("first"));
    // Restarted, not left running: the timer stops and starts again, so the
    // second message gets its full time, not what was left of the first.
    QList<bool> active;
    // The notifier is removed when its handle is destroyed, so the handle must be kept in a
    // variable even though nothing reads it.
    const auto watch = timer->bindableActive().addNotifier([&] { active << timer->isActive(); });
    f.form->Show_Status(QStringLiteral("second"));
    QCOMPARE(f.status(), QStringLiteral("second"));
    QCOMPARE(active, (QList<bool>{false, true}));
    QCOMPARE(timer->interval(), 5000);

    // QTimer's timeout is a private signal, so the test raises it by name through the meta-object
    // instead of waiting.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); // as if 5000 ms had passed
    QVERIFY(f.status().isEmpty());
    // Raising the signal by hand does not stop a timer, so this shows that the handler stops it;
    // otherwise it would fire again and could clear a later message early.
    QVERIFY(!timer->isActive());
}

void TestManForm::hintsNeverOverwriteAMessage() {
    ManFormFixture f;
    // The move event is sent straight to the widget and handled before sendEvent() returns, so the
    // status line can be read at once and the real pointer plays no part.
    auto hover = [&](QWidget *widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    hover(f.button("btn_Exit"));
    QCOMPARE(f.status(), QStringLiteral("Exit QXLink."));
    // Frame1 clears the hint left by the button, unlike Frame3 below, which leaves the last one
    // standing.
    hover(f.form->findChild<QWidget *>("Frame1"));
    QVERIFY(f.status().isEmpty());
    hover(f.button("btn_Disconnect")->isEnabled() ? f.button("btn_Disconnect")
                                                  : f.button("btn_Connect"));
    QCOMPARE(f.status(), QStringLiteral("Establish a link to the model 740QX."));
    // Frame3 has no hint of its own: the last one stands.
    hover(f.form->findChild<QWidget *>("Frame3"));
    QCOMPARE(f.status(), QStringLiteral("Establish a link to the model 740QX."));

    // From here a message holds the status line, and hovering must not replace it until the timer
    // has run out.
    f.form->Show_Status(QStringLiteral("message"));
    hover(f.button("btn_RF"));
    QCOMPARE(f.status(), QStringLiteral("message"));

    QVERIFY(QMetaObject::invokeMethod(f.form->statusLine().tmrStatus(), "timeout"));
    // The tag is a second lock on hints, apart from the message timer: with "TRUE" no hint appears
    // even on an empty line, and with "FALSE" the same hover shows one again.
    f.form->statusLine().setTag(QStringLiteral("TRUE"));
    hover(f.button("btn_RF"));
    QVERIFY(f.status().isEmpty());
    f.form->statusLine().setTag(QStringLiteral("FALSE"));
    hover(f.button("btn_RF"));
    QCOMPARE(f.status(), QStringLiteral("Modify the RF table."));
}

void TestManForm::exitEndsTheProgramEvenFromANestedWait() {
    ManFormFixture f;
    f.form->show();
    // Shortcuts reach the window only while it is active, so the key clicks must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form.get(), Qt::Key_X, Qt::ControlModifier);
    // The fixture counts exits instead of ending the process, so one test can go through each way
    // out, and the count grows by one at each step.
    QCOMPARE(f.exits, 1);
    QTest::keyClick(f.form.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.exits, 2);
    // The close box quits as Exit does, and the window stays until the process ends.
    f.form->close();
    QCOMPARE(f.exits, 3);
    QVERIFY(f.form->isVisible());

    // Exit is clicked in pass 10, while the delayed reply keeps the handshake waiting, so the
    // request comes from inside a nested wait.
    f.meter.replyTo("X", "OK", 100);
    f.pacer.onPass = [&] {
        if (f.pacer.passes == 10)
            f.button("btn_Exit")->click();
    };
    f.form->Connect_Communication();
    QCOMPARE(f.exits, 4);
}

void TestManForm::aboutBoxShowsTheVersionAndLicenceAndClosesOnOk() {
    ManFormFixture f;
    // The box runs its own event loop and trigger() does not return until it closes. The checks
    // are therefore queued first and run inside that loop.
    QTimer::singleShot(0, [] {
        auto *about = qobject_cast<Abo_form *>(QApplication::activeModalWidget());
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About QXLink"));
        const QString version = about->findChild<QLabel *>("txtVersion")->text();
        // Three numbers without leading zeros are required: "Version 1.0.12" passes, "Version
        // 1.02.0" does not.
        QVERIFY2(QRegularExpression(R"(^Version (0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*)$)")
                     .match(version)
                     .hasMatch(),
                 qPrintable(version));
        QCOMPARE(about->findChild<QLabel *>("LabelLicence")->text(),
                 QStringLiteral("Licensed under the GNU GPL, version 3 or later"));
        for (const QLabel *label : about->findChildren<QLabel *>())
            QVERIFY2(
                !label->text().contains(QStringLiteral("rights reserved"), Qt::CaseInsensitive),
                qPrintable(label->text()));
        // This click ends the box's event loop and lets the trigger() below return.
        about->findChild<QPushButton *>("IDOK")->click();
    });
    f.action("mnuWindowsItem3")->trigger();
    QVERIFY(!QApplication::activeModalWidget());
}

// A named pipe in the store's place: the window opens on the defaults, says
// why, and leaves the pipe where it was.
void TestManForm::unreadableSettingsStoreIsReportedAtStart() {
    QTemporaryDir folder;
    // The name must be the one the store uses inside its folder, so that the pipe stands exactly
    // where the settings file would be.
    const QString path = folder.filePath("QXLink.conf");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    IniSettingsStore store(folder.path());
    ManFormFixture f(&store);
    QVERIFY2(f.status().contains(path) && f.status().contains("named pipe"),
             qPrintable(f.status()));
    QVERIFY(f.action("mnuCommSetupPort1")->isChecked()); // the default port
    // Choosing another port saves the settings at once, and that save has to fail with a message
    // instead of replacing the pipe.
    f.action("mnuCommSetupPort2")->trigger();
    QVERIFY2(f.status().contains("Cannot save the settings"), qPrintable(f.status()));
    struct stat status {};
    // stat() reads the file type without opening the pipe, which could block with no one at the
    // other end.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void TestManForm::startUpFillsTheDefaults() {
    MemorySettingsStore store;
    // Only this value is stored, so the checks below see a stored value and built-in defaults side
    // by side.
    store.write("QXLink", "Defaults", "PeakAlarm", "0250");
    ManFormFixture f(&store);
    const Setupdef &defs = f.form->setupdef();
    QCOMPARE(defs.Setup.PeakAlarm.text(), QByteArray("0250"));
    QCOMPARE(defs.Setup.MaxHold, quint8(1));
    // Table names are padded with spaces to 12 characters, here 7 letters and 5 spaces.
    QCOMPARE(defs.RFTable[0].Name.text(), QByteArray("DEFAULT     "));
}

void TestManForm::settingsItemsActLikeTheButtons() {
    ManFormFixture f;
    f.meter.replyTo("X", "OK");
    f.form->Connect_Communication();
    QByteArray block = QByteArray(113, '\0');
    // Peak Alarm is held twice in the block, as text at bytes 3 to 6 and as a number at bytes 8 to
    // 11. Both must say the same, so a change to one needs a change to the other.
    block.replace(3, 4, "0042"); // PeakAlarm, in range: kept as the meter sent it
    // This is a single-precision float with its high byte first: 0x42280000 has exponent 5 and
    // fraction 1.3125, and 1.3125 * 32 = 42.
    block.replace(8, 4, QByteArray::fromHex("42280000")); // and its value, 42
    f.meter.replyTo("S", block);
    f.action("mnuSettingsItem5")->trigger();
    QCOMPARE(f.status(), QStringLiteral("Settings retrieved successfully."));
    QCOMPARE(f.form->setupdef().Setup.PeakAlarm.text(), QByteArray("0042"));

    f.meter.replyTo("N", "OKAY");
    // The handshake and the retrieval have written commands too; clearing them lets the size and
    // offsets below count from the "N".
    f.meter.written.clear();
    f.action("mnuSettingsItem6")->trigger();
    QCOMPARE(f.status(), QStringLiteral("Transfer of settings complete."));
    QCOMPARE(f.meter.written.size(), 1 + 113);
    // The command byte comes first, so each offset of the block is moved on by one.
    QCOMPARE(f.meter.written.mid(1 + 3, 4), QByteArray("0042"));
    QVERIFY(f.form->isEnabled());
}

void TestManForm::loadingWithoutALinkLeavesTransmitDisabled() {
    QTemporaryDir folder;
    const QString path = folder.filePath("site.740");
    ManFormFixture f;
    // Each file prompt takes the next name from the list: the first is for the save, the second
    // for the load.
    f.prompts.fileNames = {path, path};
    f.action("mnuFileItem4")->trigger(); // save
    QVERIFY(QFile::exists(path));
    f.action("mnuFileItem1")->trigger(); // load
    QCOMPARE(f.status(), u' ' + path + QStringLiteral(" loaded successfully."));
    // Settings are now loaded, but transmitting depends on the link alone, so the load must not
    // enable this button.
    QVERIFY(!f.button("btn_Apply")->isEnabled());
}

void TestManForm::accessibilityToolsSeeCaptionsStatesAndTheStatusLine() {
    ManFormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    const QList<QPushButton *> buttons = f.form->findChildren<QPushButton *>();
    // A new button changes this number. The count also keeps the loop below from passing on an
    // empty list.
    QCOMPARE(buttons.size(), 14);
    for (QPushButton *button : buttons) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(button);
        QVERIFY(node);
        // The ampersand only marks the shortcut letter in the caption, so it must not be part of
        // the name that is read out.
        QCOMPARE(node->text(QAccessible::Name), QString(button->text()).remove(u'&'));
        QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(button->text()));
        QCOMPARE(node->state().disabled, !button->isEnabled());
    }
    f.form->Show_Status(QStringLiteral("Link established."));
    // The label's accessible name has to follow its text, or a screen reader would not get the
    // messages.
    QAccessibleInterface *status =
        QAccessible::queryAccessibleInterface(f.form->findChild<QLabel *>("sspStatus"));
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Link established."));
}

// The RF retrieval's standing text gives way to the wait for a quiet line
// and comes back once the line is quiet; a poll that waits and gives up says why.
void TestManForm::theStatusLineSaysWhileTheLineDrains() {
    ManFormFixture f;
    f.meter.replyTo("X", "OK");
    f.form->Connect_Communication();
    f.meter.replyOnceTo("S", "cut short");
    f.button("btn_Retrieve")->click(); // "Wait exceeded": the meter may go on
    // These bytes play the rest of the cut reply, still coming in when the next command is due.
    // They have to be drained first, or they would be taken for the start of the RF table.
    f.meter.arrive(QByteArray(50, 'r'), 1, 10);
    QByteArray block(460, ' ');
    // An entry has 23 bytes with its factor in the last 4. For the last entry that is 19 * 23 + 19
    // = 456, so bytes 456 to 459 end the 460-byte block.
    for (int i = 0; i < 20; ++i) // blank factors stand for 0
        block.replace(i * 23 + 19, 4, QByteArray(4, '\0'));
    f.meter.replyTo("F", block);
    QStringList shown;
    // The status is looked at in each pass, but only a change is added, so the list holds the
    // order of the texts and not how long each one stood.
    f.pacer.onPass = [&] {
        if (shown.isEmpty() || shown.last() != f.status())
            shown << f.status();
    };
    f.button("btn_Get")->click();
    const QString attempting = QStringLiteral(" Attempting to get the RF table from the 740QX.");
    QCOMPARE(shown,
             (QStringList{attempting, "Waiting for the 740QX to stop sending...", attempting}));
    QCOMPARE(f.status(), QStringLiteral("RF table retrieved successfully."));

    // Three bytes come where four are asked for, so the poll gives up. Get_Comm_Data() returns
    // that failure as text in place of the data.
    f.meter.replyOnceTo("C", "cut");
    QCOMPARE(f.form->Get_Comm_Data("C", 4), QByteArray("Wait exceeded"));
    // The next poll must first wait for silence, which this stream does not allow. It ends with
    // the same "Wait exceeded", and the status line alone tells the cause.
    f.meter.arrive(QByteArray(20000, 'r'), 1, 10); // longer than the wait for quiet
    QCOMPARE(f.form->Get_Comm_Data("P", 4), QByteArray("Wait exceeded"));
    QCOMPARE(f.status(), LineQuiet::notQuietReason());
}

void TestManForm::responseFactorItemsActLikeTheButtons() {
    ManFormFixture f;
    f.meter.replyTo("X", "OK");
    f.form->Connect_Communication();
    QByteArray block(460, ' ');
    // Byte 23 starts the second entry, RFTable[1]. The spaces already in the block pad the name to
    // its 12 characters.
    block.replace(23, 7, "BENZENE");
    for (int i = 0; i < 20; ++i) // blank factors stand for 0
        block.replace(i * 23 + 19, 4, QByteArray(4, '\0'));
    f.meter.replyTo("F", block);
    f.action("mnuRFItem2")->trigger();
    QCOMPARE(f.status(), QStringLiteral("RF table retrieved successfully."));
    QCOMPARE(f.form->setupdef().RFTable[1].Name.text(), QByteArray("BENZENE     "));

    f.meter.replyTo("f", "OKAY");
    f.meter.written.clear();
    f.action("mnuRFItem3")->trigger();
    QCOMPARE(f.status(), QStringLiteral(" Transmitting RF table data.... finished."));
    // The table goes back byte for byte as it came, blank names and zero factors included, behind
    // a lower-case "f" where the retrieval used "F".
    QCOMPARE(f.meter.written, QByteArray("f") + block);
    QVERIFY(f.form->isEnabled());
}

void TestManForm::tableEditorReopensOnTheLastEntry() {
    ManFormFixture f;
    // This queues what is to be done in the next Table window and must be called before the window
    // is opened. The inner lambda copies the function, because it runs after this call has
    // returned.
    auto withEditor = [](const std::function<void(QDialog *, QComboBox *)> &use) {
        QTimer::singleShot(0, [use] {
            auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Table"));
            use(editor, editor->findChild<QComboBox *>("IDLIST"));
        });
    };
    withEditor([](QDialog *editor, QComboBox *list) {
        QCOMPARE(list->currentIndex(), 0);
        // The chosen entry is remembered even though the window is then cancelled: cancelling does
        // not take back the position in the list.
        list->setCurrentIndex(5);
        editor->findChild<QPushButton *>("IDCANCEL")->click();
    });
    f.button("btn_RF")->click();
    withEditor([](QDialog *editor, QComboBox *list) {
        QCOMPARE(list->currentIndex(), 5);
        editor->findChild<QPushButton *>("IDEXIT")->click();
    });
    // The first opening came from the button and this one from the menu, so both share the
    // remembered entry.
    f.action("mnuRFItem0")->trigger();
    QVERIFY(!QApplication::activeModalWidget());
}

void TestManForm::windowsOpenModally_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("calibration") << "btn_Calibration"
                                 << "mnuSettingsItem0"
                                 << "Calibration Settings";
    QTest::newRow("parameters") << "btn_Parameters"
                                << "mnuSettingsItem1"
                                << "Parameter Settings";
    QTest::newRow("setup") << "btn_Setup"
                           << "mnuSettingsItem2"
                           << "Setup Settings";
    QTest::newRow("report") << "btn_Reports"
                            << "mnuSettingsItem3"
                            << "Report Settings";
    QTest::newRow("data window") << "btn_Data"
                                 << "mnuWindowsItem0"
                                 << "Data Window";
}

void TestManForm::windowsOpenModally() {
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    ManFormFixture f;
    QStringList seen;
    // The dialog is closed from inside its own event loop, so this must be called before each
    // opening. Capturing by reference works because the test does not leave before the dialog has
    // closed.
    auto closeNext = [&] {
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            seen << (dialog ? dialog->windowTitle() : QStringLiteral("none"));
            if (dialog)
                dialog->close();
        });
    };
    closeNext();
    f.button(button.toLatin1())->click();
    closeNext();
    f.action(item)->trigger();
    // Two equal captions prove that the button and the menu item each opened the window; a route
    // that opened nothing modal could not add its caption.
    QCOMPARE(seen, QStringList({caption, caption}));
}

void TestManForm::runWindowIsModalFromTheButtonOnly() {
    ManFormFixture f;
    QString modalCaption;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        modalCaption = modal ? modal->windowTitle() : QString();
        if (modal)
            modal->close();
    });
    // click() returns only after the queued lambda has closed the modal window, so the caption is
    // known on the next line.
    f.button("btn_Run")->click();
    QCOMPARE(modalCaption, QStringLiteral("Run Window"));

    // From the menu the window opens without blocking: trigger() returns while it is still
    // visible, and the main window stays usable.
    f.action("mnuWindowsItem1")->trigger();
    QDialog *window = f.form->findChild<QDialog *>("Run_form");
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(f.form->isEnabled());
    // A QPointer turns null when its object is deleted. The deletion comes later from the event
    // loop, so the check below retries instead of looking once.
    QPointer<QDialog> closed(window);
    window->close();
    QTRY_VERIFY(closed.isNull()); // deleted once closed
}

// A second opening, from the menu or the button, raises the window that polls
// already: two windows would poll the one meter against each other.
void TestManForm::oneRunWindowAtATime() {
    ManFormFixture f;
    f.action("mnuWindowsItem1")->trigger();
    QDialog *first = f.form->findChild<QDialog *>("Run_form");
    QVERIFY(first);
    f.action("mnuWindowsItem1")->trigger();
    QCOMPARE(f.form->findChildren<QDialog *>("Run_form").size(), 1);

    QString modalCaption = QStringLiteral("none");
    // This closes a modal window should one open, so that the click below cannot hang; the caption
    // would then no longer be "none".
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modalCaption = modal->windowTitle();
            modal->close();
        }
    });
    f.button("btn_Run")->click();
    // With no modal loop to run it, the queued lambda is still waiting. It must run here, before
    // the caption is checked and before the next timer is set.
    QCoreApplication::processEvents();
    QCOMPARE(modalCaption, QStringLiteral("none"));
    // The same pointer, and not just a count of one, shows that the first window was kept and not
    // replaced.
    QCOMPARE(f.form->findChildren<QDialog *>("Run_form"), QList<QDialog *>{first});
    QVERIFY(first->isVisible());

    // Once it is closed, the next opening starts a new window.
    QPointer<QDialog> closed(first);
    first->close();
    QTRY_VERIFY(closed.isNull());
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modalCaption = modal->windowTitle();
            modal->close();
        }
    });
    f.button("btn_Run")->click();
    QCOMPARE(modalCaption, QStringLiteral("Run Window"));
}

void TestManForm::logoReadsOnLightAndDarkDesktops_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(240, 240, 240) << QColor(0, 0, 0);
    QTest::newRow("dark") << QColor(45, 45, 45) << QColor(230, 230, 230);
}
// The logo is drawn on a plain widget that carries the row's palette, so the result does not
// depend on the desktop the test runs on.
void TestManForm::logoReadsOnLightAndDarkDesktops() {
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QWidget desktop;
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    desktop.setPalette(palette);
    desktop.setAutoFillBackground(true);
    auto *logo = new LogoWidget(&desktop);
    desktop.resize(logo->size());
    // grab() draws the widget into an image without showing it on a screen.
    const QImage image = desktop.grab().toImage();
    // Each word of the logo has pixels that stand out from the window: in the
    // palette's text colour, or blue for "QX".
    for (QLabel *word : logo->findChildren<QLabel *>()) {
        const QColor ink = word->palette().color(word->foregroundRole());
        // The colour must stand out in principle here; the search below then shows that it was
        // really drawn.
        QVERIFY2(contrastRatio(ink, window) >= 3, qPrintable(word->text()));
        bool inked = false;
        // The label's rectangle is relative to the logo, which is not moved from the corner of the
        // desktop widget here, so it serves as image coordinates.
        const QRect area = word->geometry();
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops. Both stop at the first match.
        for (int y = area.top(); y <= area.bottom() && !inked; ++y) {
            for (int x = area.left(); x <= area.right() && !inked; ++x)
                inked = image.pixelColor(x, y) == ink;
        }
        QVERIFY2(inked, qPrintable(word->text()));
    }
}

// This supplies main() with the application object that widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestManForm)
#include "tst_man_form.moc"
