// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"
#include "instrument_clock.h"
#include "result_word.h"
#include "set_form.h"
#include "shown_text.h"

#include <QSignalSpy>
#include <memory>

// The setup dialog: its six option pairs and the meter's clock, against the
// in-memory meter.
namespace {
// Two digits each for month, day, year, hour and minute: 09/24/27, 10:50. There are no seconds.
const QByteArray Snapshot = "0924271050";
const QDateTime Example(QDate(2027, 9, 24), QTime(14, 5, 9));
// Example as it is sent to the meter: seconds, minutes, hours, then day, month, year. Both the
// order and the length differ from those of a snapshot.
const QByteArray ExampleBlock = "090514240927";
const QString AdjustProblem = QStringLiteral(" There was a problem while adjusting time.");

// Shown, as exec() shows it: the controls inside frames are laid out then.
std::unique_ptr<Set_form> open(Program &program, QWidget *parent = nullptr) {
    auto form = std::make_unique<Set_form>(program.defs, program.link(), program.prompts, parent);
    // A fixed clock makes the bytes sent by an adjustment predictable. Tests that need time to
    // move install their own clock after opening.
    form->setPcClock([] { return Example; });
    form->show();
    return form;
}

// A meter that answers the snapshot at opening.
void answerSnapshot(Program &program, const QByteArray &snapshot = Snapshot) {
    // Call it before open(), because the form asks for the snapshot while it opens.
    program.meter.replyTo("T", snapshot);
}

bool panelShown(Set_form &form) {
    return !control<QWidget>(&form, "IDFRAME")->isHidden();
}

// One row of the table below. The pointer to member lets a loop read and write any of the six
// settings by index. The options go by the stored byte and not by their captions: for Speaker, 1
// means off.
struct Byte {
    const char *name;
    quint8 SetupRecord::*field;
    const char *optionForOne;
    const char *optionForZero;
};

// Each setting, with the option chosen when it is 1 (or any non-zero byte) and when 0.
const Byte Settings[] = {
    {"BackLight", &SetupRecord::BackLight, "IDB_ON", "IDB_OFF"},
    {"Speaker", &SetupRecord::Speaker, "IDS_OFF", "IDS_ON"},
    {"EditMode", &SetupRecord::EditMode, "IDALPHA", "IDNUMERIC"},
    {"PPMMode", &SetupRecord::PPMMode, "IDPOSITIVE", "IDNEGATIVE"},
    {"European", &SetupRecord::European, "IDEUROPEAN", "IDUS"},
    {"LampEV", &SetupRecord::LampEV, "IDL10", "IDL11"},
};
} // namespace

// Tests of the setup dialog. With a link, opening sends "T" and shows the ten-byte snapshot, or
// hides the panel if the read fails. Adjusting sends "t", waits for "OKAY", sends the PC's time as
// a block, pauses and reads the snapshot again with "T". The option pairs are independent of the
// meter and reach the setup record only through OK, so their tests run unconnected. Tests about
// waiting use the pacer's onPass hook to click, open or look while an exchange is under way.
class TestSetForm : public QObject {
    Q_OBJECT
private slots:
    void captionsAsTheMeterNamesThem() {
        Program program;
        program.connected = false;
        auto form = open(program);
        QCOMPARE(form->windowTitle(), QStringLiteral("Setup Settings"));
        QCOMPARE(control<QAbstractButton>(form.get(), "IDADJUST")->text(),
                 QStringLiteral("&Adust"));
        // The names mislead here: IDEXIT is the OK button that stores, IDCANCEL the "E&xit" button
        // that discards.
        QCOMPARE(control<QAbstractButton>(form.get(), "IDEXIT")->text(), QStringLiteral("&Ok"));
        QCOMPARE(control<QAbstractButton>(form.get(), "IDCANCEL")->text(), QStringLiteral("E&xit"));
        // The captions run against the names: IDNEGATIVE reads "On" and is stored as 0, IDPOSITIVE
        // reads "Off" and is stored as 1.
        QCOMPARE(control<QAbstractButton>(form.get(), "IDNEGATIVE")->text(), QStringLiteral("On"));
        QCOMPARE(control<QAbstractButton>(form.get(), "IDPOSITIVE")->text(), QStringLiteral("Off"));
        QCOMPARE(caption(form.get(), "Label7"),
                 QStringLiteral("Instrument Time/Date  (snapshot) "));
    }

    void eachSettingOpensOnItsOptionAndOkStoresExactlyZeroOrOne_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<quint8>("byte");
        // Six settings with three bytes each give 18 rows. 0xA5 stands for a non-zero byte other
        // than 1, and its rows are named with 165.
        for (int i = 0; i < int(std::size(Settings)); ++i)
            for (quint8 byte : {quint8(0), quint8(1), quint8(0xA5)})
                QTest::addRow("%s %d", Settings[i].name, byte) << i << byte;
    }

    void eachSettingOpensOnItsOptionAndOkStoresExactlyZeroOrOne() {
        QFETCH(int, which);
        QFETCH(quint8, byte);
        const Byte &setting = Settings[which];
        Program program;
        program.connected = false;
        program.defs.Setup.*setting.field = byte;
        auto form = open(program);

        QCOMPARE(isChosen(form.get(), setting.optionForOne), byte != 0);
        QCOMPARE(isChosen(form.get(), setting.optionForZero), byte == 0);
        click(form.get(), "IDEXIT");
        // OK writes back a plain 0 or 1 even if nothing was touched, so a stored 0xA5 comes out as
        // 1.
        QCOMPARE(program.defs.Setup.*setting.field, quint8(byte != 0 ? 1 : 0));
    }

    void speakerOnIsStoredAsZeroAndLiveZeroOffAsOne() {
        Program program;
        program.connected = false;
        auto form = open(program);
        click(form.get(), "IDS_ON");
        click(form.get(), "IDPOSITIVE");
        click(form.get(), "IDEXIT");
        QCOMPARE(program.defs.Setup.Speaker, quint8(0));
        QCOMPARE(program.defs.Setup.PPMMode, quint8(1));

        // Starts from the values just stored and chooses the opposite of each, so both directions
        // are covered whatever the defaults were.
        auto again = open(program);
        click(again.get(), "IDS_OFF");
        click(again.get(), "IDNEGATIVE");
        click(again.get(), "IDEXIT");
        QCOMPARE(program.defs.Setup.Speaker, quint8(1));
        QCOMPARE(program.defs.Setup.PPMMode, quint8(0));
    }

    void exitLeavesAllSixSettings() {
        Program program;
        program.connected = false;
        // A 7 tells the two buttons apart: OK would turn it into 1, so finding 7 afterwards shows
        // that nothing was written.
        program.defs.Setup.BackLight = 7;
        const SetupRecord before = program.defs.Setup;
        auto form = open(program);
        for (const Byte &setting : Settings)
            click(form.get(), setting.optionForOne);
        QSignalSpy finished(form.get(), &QDialog::finished);
        click(form.get(), "IDCANCEL");
        QCOMPARE(finished.value(0).value(0).toInt(), int(QDialog::Rejected));
        QVERIFY(program.defs.Setup == before);
    }

    void withoutLinkNothingIsSentAndThePanelIsHidden() {
        Program program;
        program.connected = false;
        // The meter is ready to answer, so the empty record below means that the dialog did not
        // ask.
        answerSnapshot(program);
        auto form = open(program);
        QVERIFY(program.meter.written.isEmpty());
        QVERIFY(!panelShown(*form));
        QVERIFY(program.prompts.messages.isEmpty());
    }

    void snapshotShowsDateAndTime() {
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        QCOMPARE(program.meter.written, QByteArray("T"));
        QVERIFY(panelShown(*form));
        // The ten characters are cut into pairs, 09 24 27 and 10 50, and joined with slashes and a
        // colon.
        QCOMPARE(caption(form.get(), "IDDATE"), QStringLiteral("09/24/27"));
        QCOMPARE(caption(form.get(), "IDTIME"), QStringLiteral("10:50"));
    }

    void snapshotIsShownUninterpreted() {
        Program program;
        // Nothing checks that the characters are digits; they are cut by position alone. The first
        // six make the date, the next four the time, and the eleventh, "f", is not shown.
        answerSnapshot(program, "NOPE-abcdef");
        auto form = open(program);
        QVERIFY(panelShown(*form));
        QCOMPARE(caption(form.get(), "IDDATE"), QStringLiteral("NO/PE/-a"));
        QCOMPARE(caption(form.get(), "IDTIME"), QStringLiteral("bc:de"));
    }

    // "<b/>x/yz" would be bold "x/yz" if it were taken for HTML.
    void snapshotLookingLikeHtmlIsShownAsItIs() {
        Program program;
        // Cut into pairs, this gives "<b", ">x" and "yz", and the slashes between them happen to
        // complete a tag.
        answerSnapshot(program, "<b>xyz1234");
        auto form = open(program);
        QCOMPARE(textShownBy(*form->findChild<QLabel *>("IDDATE")), QStringLiteral("<b/>x/yz"));
    }

    void failedSnapshotHidesThePanelWithoutAMessage_data() {
        QTest::addColumn<bool>("ctsHeld");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("CTS never held") << false << QByteArray();
        QTest::newRow("silent meter") << true << QByteArray();
        // Five characters of the ten are as bad as none: no part of a snapshot is shown.
        QTest::newRow("short reply") << true << QByteArray("09242");
    }

    void failedSnapshotHidesThePanelWithoutAMessage() {
        QFETCH(bool, ctsHeld);
        QFETCH(QByteArray, reply);
        Program program;
        program.meter.setCts(ctsHeld);
        if (!reply.isEmpty())
            answerSnapshot(program, reply);
        auto form = open(program);
        QVERIFY(!panelShown(*form));
        QVERIFY(program.prompts.messages.isEmpty());
    }

    // Opened while another exchange holds the line: the read fails at once.
    void busyLineAtOpeningHidesThePanelAndNeverWaits() {
        Program program;
        answerSnapshot(program);
        // The long delay keeps the line occupied while the hook opens the form from inside this
        // exchange.
        program.meter.replyTo("P", " 0.0", 50);
        std::unique_ptr<Set_form> form;
        int passesInside = 0;
        bool opened = false;
        program.pacer.onPass = [&] {
            if (opened)
                return;
            // Set first, so that a pass made during the opening could not open another form.
            opened = true;
            const int before = program.pacer.passes;
            form = open(program);
            passesInside = program.pacer.passes - before;
        };
        QCOMPARE(program.exchange.Get_Comm_Data("P", 4), QByteArray(" 0.0"));
        QVERIFY(form);
        QVERIFY(!panelShown(*form));
        // Not one pass may be spent inside. The outer exchange cannot go on until the hook
        // returns, so waiting for the line here would never end.
        QCOMPARE(passesInside, 0);
        QCOMPARE(program.meter.written, QByteArray("P"));
    }

    void ownerWindowTakesNoClicksWhileTheSnapshotIsRead() {
        Program program;
        answerSnapshot(program);
        QWidget owner;
        QList<bool> ownerEnabled;
        // Takes a sample on each pass of the opening read; the list must not be empty, or the
        // check for true would prove nothing.
        program.pacer.onPass = [&] { ownerEnabled << owner.isEnabled(); };
        auto form = open(program, &owner);
        QVERIFY(!ownerEnabled.isEmpty());
        QVERIFY(!ownerEnabled.contains(true));
        // The block on the owner lasts only as long as the read, and both windows have to be
        // usable afterwards.
        QVERIFY(owner.isEnabled());
        QVERIFY(form->isEnabled());
    }

    void clockBlockIsTimeThenDate() {
        QCOMPARE(clockBlock(Example), ExampleBlock);
        // Single digits keep their leading zero, and the year 2000 is sent as 00.
        QCOMPARE(clockBlock(QDateTime(QDate(2000, 1, 2), QTime(0, 0, 0))),
                 QByteArray("000000020100"));
        QCOMPARE(clockBlock(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 58))),
                 QByteArray("585923311299"));
    }

    void adjustSendsThePcClockAndShowsTheNewSnapshot() {
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        program.meter.replyTo("t", "OKAY");
        program.meter.replyTo("T", "0924271405");

        click(form.get(), "IDADJUST");

        // The leading "T" is the read at opening. The rest is the adjustment in its fixed order:
        // request, time block, read back.
        QCOMPARE(program.meter.written, "T" + QByteArray("t") + ExampleBlock + "T");
        QCOMPARE(caption(form.get(), "IDDATE"), QStringLiteral("09/24/27"));
        QCOMPARE(caption(form.get(), "IDTIME"), QStringLiteral("14:05"));
        QVERIFY(program.prompts.messages.isEmpty());
        // The line has to be free again, or the next exchange would be turned away as busy.
        QVERIFY(!program.exchange.CommBusy());
    }

    // The meter takes 13 s to say "OKAY": the block carries the PC's time at
    // that answer, not the time of the click.
    void blockCarriesThePcTimeOfTheMetersAnswer() {
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        constexpr int PassesPerSecond = 100;
        // Counting starts at the click, so the passes used by the opening do not move the clock.
        const int clickedAt = program.pacer.passes;
        // Passes are turned into whole seconds by integer division: 1300 passes make 13 s and
        // 14:05:09 becomes 14:05:22. Fewer than 100 extra passes do not change the result, so the
        // test tolerates a little overhead.
        form->setPcClock(
            [&] { return Example.addSecs((program.pacer.passes - clickedAt) / PassesPerSecond); });
        program.meter.replyTo("t", "OKAY", 13 * PassesPerSecond);
        program.meter.replyTo("T", "0924271405");

        click(form.get(), "IDADJUST");

        QCOMPARE(program.meter.written, "Tt" + clockBlock(Example.addSecs(13)) + "T");
    }

    // The meter is given a moment with its new time before it is asked for it.
    void newTimeIsReadAfterAPause() {
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        program.meter.replyTo("t", "OKAY");
        // -1 means not seen yet. If the read never came, the difference below would be negative
        // and the last check would fail.
        int blockWrittenAt = -1;
        int readAt = -1;
        program.pacer.onPass = [&] {
            const QByteArray &w = program.meter.written;
            // Notes the first pass on which the block is the last thing written; the read is noted
            // in the same way once a "T" follows it.
            if (blockWrittenAt < 0 && w.endsWith(ExampleBlock))
                blockWrittenAt = program.pacer.passes;
            if (readAt < 0 && blockWrittenAt >= 0 && w.endsWith(ExampleBlock + "T"))
                readAt = program.pacer.passes;
        };
        click(form.get(), "IDADJUST");
        QVERIFY(blockWrittenAt >= 0);
        QVERIFY(readAt - blockWrittenAt >= Set_form::SettlePasses);
    }

    void refusedAdjustmentTellsAndSendsNothingMore_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("NOPE") << QByteArray("NOPE");
        QTest::newRow("okay in lower case") << QByteArray("okay");
        // No answer counts as a refusal here and is reported, unlike a silent meter during a reset
        // in the report dialog.
        QTest::newRow("silent meter") << QByteArray();
    }

    void refusedAdjustmentTellsAndSendsNothingMore() {
        QFETCH(QByteArray, reply);
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        if (!reply.isEmpty())
            program.meter.replyTo("t", reply);

        click(form.get(), "IDADJUST");

        // The time block goes out only after "OKAY", so a refusal leaves just the opening "T" and
        // the "t".
        QCOMPARE(program.meter.written, QByteArray("Tt"));
        QCOMPARE(program.prompts.messages.size(), 1);
        const ScriptedPrompts::Message &message = program.prompts.messages.first();
        QCOMPARE(message.text, AdjustProblem);
        QCOMPARE(message.title, QStringLiteral("QXLink"));
        QCOMPARE(message.icon, UserPrompts::Icon::None);
        QCOMPARE(message.buttons, UserPrompts::Buttons::Ok);
        QCOMPARE(program.defs.MsgAnswer, UserPrompts::AnswerOk);
        QCOMPARE(caption(form.get(), "IDTIME"), QStringLiteral("10:50"));
    }

    void failedReadBackKeepsTheOldSnapshotSilently() {
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        program.meter.replyTo("t", "OKAY");
        // The adjustment itself succeeds; only the read that follows it gets nothing.
        program.meter.replyTo("T", QByteArray());

        click(form.get(), "IDADJUST");

        // The block was sent, so the meter has its new time even though the dialog goes on showing
        // the old snapshot.
        QCOMPARE(program.meter.written, "Tt" + ExampleBlock + "T");
        QCOMPARE(caption(form.get(), "IDDATE"), QStringLiteral("09/24/27"));
        QCOMPARE(caption(form.get(), "IDTIME"), QStringLiteral("10:50"));
        QVERIFY(program.prompts.messages.isEmpty());
    }

    // A second click while the first adjustment waits finds the line busy and
    // fails at once instead of waiting for an exchange that cannot resume.
    void adjustClickedAgainWhileWaitingFailsAtOnce() {
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        program.meter.replyTo("t", "OKAY", 20);
        program.meter.replyTo("T", "0924271405");
        bool clickedAgain = false;
        program.pacer.onPass = [&] {
            // Waits for the moment when "t" is the last byte written, that is, when the first
            // adjustment is waiting for its "OKAY".
            if (clickedAgain || !program.meter.written.endsWith("t"))
                return;
            clickedAgain = true;
            // The button stays enabled during the wait, so a second click is possible and has to
            // be handled.
            QVERIFY(control<QWidget>(form.get(), "IDADJUST")->isEnabled());
            click(form.get(), "IDADJUST");
        };

        click(form.get(), "IDADJUST");

        QVERIFY(clickedAgain);
        // The one message belongs to the second click. The first adjustment carries on undisturbed
        // and ends with the new time shown.
        QCOMPARE(program.prompts.messages.size(), 1);
        QCOMPARE(program.prompts.messages.first().text, AdjustProblem);
        QCOMPARE(program.meter.written, "Tt" + ExampleBlock + "T");
        QCOMPARE(caption(form.get(), "IDTIME"), QStringLiteral("14:05"));
    }

    // Closed while the meter has not yet answered "t": the block still goes
    // out once the meter is ready for it, then nothing touches the dialog.
    void closedWhileAdjustingFinishesTheExchangeOnly() {
        Program program;
        answerSnapshot(program);
        auto form = open(program);
        program.meter.replyTo("t", "OKAY", 20);
        // A telltale reply: if the closed dialog still read the time, the caption would change to
        // 01:01.
        program.meter.replyTo("T", "0101010101");
        QSignalSpy finished(form.get(), &QDialog::finished);
        program.pacer.onPass = [&] {
            // The spy doubles as the guard: once the form has finished, later passes click
            // nothing.
            if (finished.isEmpty() && program.meter.written.endsWith("t")) {
                click(form.get(), "IDB_OFF");
                click(form.get(), "IDEXIT");
            }
        };

        click(form.get(), "IDADJUST");

        QCOMPARE(finished.size(), 1);
        QCOMPARE(program.defs.Setup.BackLight, quint8(0));
        // The block completes what "t" began, so the meter is not left waiting for it, but no "T"
        // follows because there is no longer an open dialog to show the result.
        QCOMPARE(program.meter.written, "Tt" + ExampleBlock);
        QCOMPARE(caption(form.get(), "IDTIME"), QStringLiteral("10:50"));
        QVERIFY(program.prompts.messages.isEmpty());
        QVERIFY(!program.exchange.CommBusy());
    }
};

QTEST_MAIN(TestSetForm)
#include "tst_set_form.moc"
