// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal_form.h"
#include "default_setup.h"
#include "dialog_fixture.h"
#include "masked_edit.h"
#include "memory_settings_store.h"
#include "par_form.h"
#include "setup_codec.h"
#include "wire_forms.h"
#include "wire_value.h"

#include <QKeyEvent>
#include <QSignalSpy>

// The calibration and parameter dialogs, driven by clicking and typing.
namespace {
// Expected wire bytes come from Single_To_Wire itself, so comparisons built on this helper prove
// which number a dialog stored, not that the byte encoding is right.
QByteArray wire(float value) {
    return Single_To_Wire(value);
}

// A record that differs from the defaults wherever the dialogs look.
Setupdef sampleSettings() {
    // Starting from the defaults of an empty store gives the fields not assigned below a known
    // content. Text and wire form are set in pairs that agree, which
    // okWithoutChangesKeepsTextsAndWireForms depends on: a pair that disagreed could come back
    // from "&Ok" changed.
    Setupdef defs;
    Fill_Default_Setup(MemorySettingsStore(), defs);
    SetupRecord &s = defs.Setup;
    s.LowGas.assign("0100");
    s.LowGasWire.assign(wire(100));
    s.HighGas.assign("0500");
    s.HighGasWire.assign(wire(500));
    s.AutoLog = 1;
    s.TWA = 0;
    s.MaxHold = 3; // any non-zero byte counts as on
    s.DilutionControl = 1;
    s.LogInterval.assign("02:30");
    // The wire form of an mm:ss text counts seconds: 2 * 60 + 30 = 150.
    s.LogIntervalWire.assign(wire(150));
    s.TWAInterval.assign("8:00");
    // This text is h:mm, so its wire form counts minutes: 8 * 60 = 480. Average below is m:ss and
    // counts seconds again.
    s.TWAIntervalWire.assign(wire(480));
    s.Average.assign("0:05");
    s.AverageWire.assign(wire(5));
    s.PeakAlarm.assign("0150");
    s.PeakAlarmWire.assign(wire(150));
    s.StelAlarm.assign("0075");
    s.StelAlarmWire.assign(wire(75));
    s.RecorderRange.assign("2000");
    s.RecorderRangeWire.assign(wire(2000));
    s.Dilution.assign("02.50");
    s.DilutionWire.assign(wire(2.5f));
    return defs;
}

// Declaration order matters: members are built in the order they are declared, and form's
// initialiser takes defs, link() and prompts from program. With form first, it would be handed
// parts of an object not yet constructed. It also means the form is destroyed before the program
// it was given. Tests read what the dialog stored from program.defs.
struct Calibration {
    Program program;
    Cal_form form;
    explicit Calibration(const Setupdef &defs = sampleSettings())
        : program(defs), form(program.defs, program.link(), program.prompts) {
        form.show(); // as exec() shows it: the controls inside frames are laid out then
    }
};

// Same arrangement for Par_form, with the same need to declare program ahead of form.
struct Parameters {
    Program program;
    Par_form form;
    explicit Parameters(const Setupdef &defs = sampleSettings())
        : program(defs), form(program.defs, program.link(), program.prompts) {
        form.show(); // as exec() shows it: the controls inside frames are laid out then
    }
};
} // namespace

// The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace, and ahead of the test functions that use SetupText as a column type.
Q_DECLARE_METATYPE(SetupText)

class TestSettingsDialogs : public QObject {
    Q_OBJECT
private slots:
    // --- Cal_form
    void calibrationOpensWithTheSpanGases() {
        // sampleSettings() holds "0100" and "0500", so the shown texts prove that the fields are
        // filled from the record passed in.
        Calibration cal;
        QCOMPARE(cal.form.windowTitle(), QStringLiteral("Calibration Settings"));
        QCOMPARE(shown(&cal.form, "IDLG"), QStringLiteral("0100"));
        QCOMPARE(shown(&cal.form, "IDHG"), QStringLiteral("0500"));
        QCOMPARE(caption(&cal.form, "Label1"), QStringLiteral("Low span gas ppm"));
        QCOMPARE(caption(&cal.form, "Label2"), QStringLiteral("High span gas ppm"));
        QCOMPARE(control<QAbstractButton>(&cal.form, "ID_EXIT")->text(), QStringLiteral("&Ok"));
        QCOMPARE(control<QAbstractButton>(&cal.form, "ID_CANCEL")->text(), QStringLiteral("E&xit"));
        // Opening the dialog must not send the meter anything.
        QVERIFY(cal.program.meter.written.isEmpty());
    }

    void enteringASpanFieldSelectsItsFourCharacters() {
        Calibration cal;
        QLineEdit *low = control<QLineEdit>(&cal.form, "IDLG");
        // The focus event is delivered by hand, so the test doesn't depend on the window system
        // activating the window. sendEvent() returns after the handler has run, which is why the
        // selection can be checked straight away.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(low, &focusIn);
        QCOMPARE(low->selectionStart(), 0);
        QCOMPARE(low->selectedText(), QStringLiteral("0100"));
    }

    void typedSpanGasIsPaddedWithZeros() {
        Calibration cal;
        typeInto(&cal.form, "IDLG", QStringLiteral("25"));
        // An underscore marks an unfilled position. The two digits sit at the left of the mask
        // while typing, and move to the right end when stored: "25__" becomes "0025", the number
        // 25 and not 2500.
        QCOMPARE(shown(&cal.form, "IDLG"), QStringLiteral("25__"));
        // The spy has to exist before the click, since it records only signals emitted after its
        // creation.
        QSignalSpy finished(&cal.form, &QDialog::finished);
        click(&cal.form, "ID_EXIT");

        // QList::value() yields a default for a missing entry, so if finished was not emitted this
        // reads 0, which differs from Accepted (1), and the comparison fails without indexing out
        // of range.
        QCOMPARE(finished.value(0).value(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(cal.program.defs.Setup.LowGas.text(), QByteArray("0025"));
        QCOMPARE(cal.program.defs.Setup.LowGasWire.text(), wire(25));
        // The field nobody typed into must come through "&Ok" with the same text and number.
        QCOMPARE(cal.program.defs.Setup.HighGas.text(), QByteArray("0500"));
        QCOMPARE(cal.program.defs.Setup.HighGasWire.text(), wire(500));
    }

    void emptiedSpanGasStoresZero() {
        Calibration cal;
        // With no digit left, padding gives four zeros and the number 0. A span gas has no lower
        // limit of one, unlike the recorder range in Par_form.
        clearField(&cal.form, "IDHG");
        QCOMPARE(shown(&cal.form, "IDHG"), QStringLiteral("____"));
        click(&cal.form, "ID_EXIT");
        QCOMPARE(cal.program.defs.Setup.HighGas.text(), QByteArray("0000"));
        QCOMPARE(cal.program.defs.Setup.HighGasWire.text(), wire(0));
    }

    void highSpanGasMayLieBelowTheLowOne() {
        // The two fields are stored independently: low 9999 with high 1 is accepted as it stands,
        // without swapping, limiting or refusing.
        Calibration cal;
        typeInto(&cal.form, "IDLG", QStringLiteral("9999"));
        typeInto(&cal.form, "IDHG", QStringLiteral("1"));
        click(&cal.form, "ID_EXIT");
        QCOMPARE(cal.program.defs.Setup.LowGas.text(), QByteArray("9999"));
        QCOMPARE(cal.program.defs.Setup.HighGas.text(), QByteArray("0001"));
    }

    void calibrationExitKeepsBothValues() {
        Calibration cal;
        // A copy of the record, taken before the edits, so the comparison at the end covers texts,
        // wire forms and options alike. One field is partly typed and the other emptied, the two
        // kinds of input that "&Ok" would have rewritten.
        const SetupRecord before = cal.program.defs.Setup;
        typeInto(&cal.form, "IDLG", QStringLiteral("12"));
        clearField(&cal.form, "IDHG");
        QSignalSpy finished(&cal.form, &QDialog::finished);
        click(&cal.form, "ID_CANCEL");
        QCOMPARE(finished.value(0).value(0).toInt(), int(QDialog::Rejected));
        QVERIFY(cal.program.defs.Setup == before);
    }

    void lettersOutsideTheMaskShowAsUnfilledPositions() {
        Setupdef defs = sampleSettings();
        // Letters can't occupy digit positions, so they leave gaps while "12" keeps its columns.
        // The one-character text leaves three gaps behind it.
        defs.Setup.LowGas.assign("AB12");
        defs.Setup.HighGas.assign("5");
        Calibration cal(defs);
        QCOMPARE(shown(&cal.form, "IDLG"), QStringLiteral("__12"));
        QCOMPARE(shown(&cal.form, "IDHG"), QStringLiteral("5___"));
        // Nothing was typed, yet the stored texts change: Cal_form collects the digits it shows
        // and pads them, "__12" to "0012" and "5___" to "0005". Par_form behaves differently and
        // leaves untouched fields as they were.
        click(&cal.form, "ID_EXIT");
        QCOMPARE(cal.program.defs.Setup.LowGas.text(), QByteArray("0012"));
        QCOMPARE(cal.program.defs.Setup.HighGas.text(), QByteArray("0005"));
    }

    // --- Par_form
    void parametersOpenWithTheSettings() {
        Parameters par;
        QCOMPARE(par.form.windowTitle(), QStringLiteral("Parameter Settings"));
        QVERIFY(isChosen(&par.form, "IDALON"));
        // TWA is 0 in the sample while the other switches are on, so both sides of an option pair
        // appear here. MaxHold holds 3 and must still show as on.
        QVERIFY(isChosen(&par.form, "IDTOFF"));
        QVERIFY(isChosen(&par.form, "IDMON"));
        QVERIFY(isChosen(&par.form, "IDDON"));
        QCOMPARE(shown(&par.form, "IDALI"), QStringLiteral("02:30"));
        QCOMPARE(shown(&par.form, "IDTI"), QStringLiteral("8:00"));
        QCOMPARE(shown(&par.form, "IDDR"), QStringLiteral("02.50"));
        QCOMPARE(shown(&par.form, "IDAT"), QStringLiteral("0:05"));
        QCOMPARE(shown(&par.form, "IDPA"), QStringLiteral("0150"));
        QCOMPARE(shown(&par.form, "IDSA"), QStringLiteral("0075"));
        QCOMPARE(shown(&par.form, "IDRR"), QStringLiteral("2000"));
        // The captions end in a space, which the comparison counts.
        QCOMPARE(caption(&par.form, "Label2"), QStringLiteral("Interval (mm:ss) "));
        QCOMPARE(caption(&par.form, "Label13"), QStringLiteral("Avg. Time (m:ss) "));
    }

    void optionsFollowEachSetting_data() {
        // The rows cast each number to quint8 because QtTest wants a value's type to equal the
        // column's type exactly; a plain int would be rejected at run time.
        QTest::addColumn<quint8>("autoLog");
        QTest::addColumn<quint8>("twa");
        QTest::addColumn<quint8>("maxHold");
        QTest::newRow("all off") << quint8(0) << quint8(0) << quint8(0);
        QTest::newRow("all on") << quint8(1) << quint8(1) << quint8(1);
        // 2 and 0x80 have bit 0 clear, so a test of the lowest bit alone would read them as off.
        QTest::newRow("any non-zero byte") << quint8(255) << quint8(2) << quint8(0x80);
    }

    void optionsFollowEachSetting() {
        QFETCH(quint8, autoLog);
        QFETCH(quint8, twa);
        QFETCH(quint8, maxHold);
        Setupdef defs = sampleSettings();
        defs.Setup.AutoLog = autoLog;
        defs.Setup.TWA = twa;
        defs.Setup.MaxHold = maxHold;
        Parameters par(defs);
        // Both buttons of a pair are checked, so a state with neither or both chosen fails too.
        QCOMPARE(isChosen(&par.form, "IDALON"), autoLog != 0);
        QCOMPARE(isChosen(&par.form, "IDALOFF"), autoLog == 0);
        QCOMPARE(isChosen(&par.form, "IDTON"), twa != 0);
        QCOMPARE(isChosen(&par.form, "IDTOFF"), twa == 0);
        QCOMPARE(isChosen(&par.form, "IDMON"), maxHold != 0);
        QCOMPARE(isChosen(&par.form, "IDMOFF"), maxHold == 0);

        // "&Ok" reduces the bytes to 0 or 1: 255, 2 and 0x80 all come back as 1. The original
        // non-zero value is not kept.
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.AutoLog, quint8(autoLog != 0));
        QCOMPARE(par.program.defs.Setup.TWA, quint8(twa != 0));
        QCOMPARE(par.program.defs.Setup.MaxHold, quint8(maxHold != 0));
    }

    void chosenOptionsAreStored() {
        Parameters par;
        // The sample has AutoLog on, TWA off and MaxHold on, so these three clicks each reverse an
        // option and none of the results could be left over from the start.
        click(&par.form, "IDALOFF");
        click(&par.form, "IDTON");
        click(&par.form, "IDMOFF");
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.AutoLog, quint8(0));
        QCOMPARE(par.program.defs.Setup.TWA, quint8(1));
        QCOMPARE(par.program.defs.Setup.MaxHold, quint8(0));
    }

    void okWithoutChangesKeepsTextsAndWireForms() {
        Parameters par;
        SetupRecord expected = par.program.defs.Setup;
        // The sample's 3 is stored as 1; that is the one difference allowed. The rest of the
        // record, wire forms included, must equal what was loaded.
        expected.MaxHold = 1;
        click(&par.form, "IDEXIT");
        QVERIFY(par.program.defs.Setup == expected);
    }

    void enteringAFieldSelectsItsWholeWidth_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("selected");
        // The selection spans the separator as well as the digits, so "02:30" counts five
        // characters.
        QTest::newRow("IDALI") << QByteArray("IDALI") << QStringLiteral("02:30");
        QTest::newRow("IDTI") << QByteArray("IDTI") << QStringLiteral("8:00");
        QTest::newRow("IDDR") << QByteArray("IDDR") << QStringLiteral("02.50");
        QTest::newRow("IDAT") << QByteArray("IDAT") << QStringLiteral("0:05");
        QTest::newRow("IDPA") << QByteArray("IDPA") << QStringLiteral("0150");
        QTest::newRow("IDSA") << QByteArray("IDSA") << QStringLiteral("0075");
        QTest::newRow("IDRR") << QByteArray("IDRR") << QStringLiteral("2000");
    }

    void enteringAFieldSelectsItsWholeWidth() {
        QFETCH(QByteArray, field);
        QFETCH(QString, selected);
        Parameters par;
        // control() is given the name as a C string; the pointer stays valid because field lives
        // to the end of the function.
        QLineEdit *edit = control<QLineEdit>(&par.form, field.constData());
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &focusIn);
        QCOMPARE(edit->selectionStart(), 0);
        QCOMPARE(edit->selectedText(), selected);
    }

    void clearedAutoLogIntervalIsOneSecond() {
        Parameters par;
        // Gaps count as zeros, giving 00:00, and a zero interval is raised to the smallest step,
        // 00:01, or 1 second on the wire.
        clearField(&par.form, "IDALI");
        QCOMPARE(shown(&par.form, "IDALI"), QStringLiteral("__:__"));
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.LogInterval.text(), QByteArray("00:01"));
        QCOMPARE(par.program.defs.Setup.LogIntervalWire.text(), wire(1));
    }

    // Unfilled positions count as "0", not as missing leading digits.
    void singleDigitFillsTheFirstPosition() {
        Parameters par;
        // "5_:__" becomes 50:00, and 50 * 60 = 3000 seconds. The number fields go the other way:
        // there a lone 7 becomes "0007".
        typeInto(&par.form, "IDALI", QStringLiteral("5"));
        QCOMPARE(shown(&par.form, "IDALI"), QStringLiteral("5_:__"));
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.LogInterval.text(), QByteArray("50:00"));
        QCOMPARE(par.program.defs.Setup.LogIntervalWire.text(), wire(3000));
    }

    void secondsAboveFiftyNineGoThrough() {
        Parameters par;
        // The mask supplies the colon, so the typed digits read 01:75. The text is kept and not
        // carried over to 02:15, while the wire form is worked out in full: 1 * 60 + 75 = 135
        // seconds.
        typeInto(&par.form, "IDALI", QStringLiteral("0175"));
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.LogInterval.text(), QByteArray("01:75"));
        QCOMPARE(par.program.defs.Setup.LogIntervalWire.text(), wire(135));
    }

    void zeroIntervalsBecomeOneUnit() {
        Parameters par;
        // Typed zeros are raised just as an emptied field is. Both wire forms are 1, but for
        // TWAInterval that is a minute and for Average a second.
        typeInto(&par.form, "IDTI", QStringLiteral("000"));
        typeInto(&par.form, "IDAT", QStringLiteral("000"));
        click(&par.form, "IDEXIT");
        const SetupRecord &s = par.program.defs.Setup;
        QCOMPARE(s.TWAInterval.text(), QByteArray("0:01"));
        QCOMPARE(s.TWAIntervalWire.text(), wire(1));
        QCOMPARE(s.Average.text(), QByteArray("0:01"));
        QCOMPARE(s.AverageWire.text(), wire(1));
    }

    void typedIntervalsAreStoredWithTheirUnits() {
        Parameters par;
        // 1:30 as h:mm is 90 minutes; 2:45 as m:ss is 2 * 60 + 45 = 165 seconds. The formula is
        // the same and the unit follows from the field.
        typeInto(&par.form, "IDTI", QStringLiteral("130"));
        typeInto(&par.form, "IDAT", QStringLiteral("245"));
        click(&par.form, "IDEXIT");
        const SetupRecord &s = par.program.defs.Setup;
        QCOMPARE(s.TWAInterval.text(), QByteArray("1:30"));
        QCOMPARE(s.TWAIntervalWire.text(), wire(90));
        QCOMPARE(s.Average.text(), QByteArray("2:45"));
        QCOMPARE(s.AverageWire.text(), wire(165));
    }

    void emptiedRecorderRangeIsOneAndEmptiedAlarmIsZero() {
        Parameters par;
        // Three emptied fields with the same mask width end differently: the recorder range has a
        // minimum of 1, while both alarms may be 0.
        clearField(&par.form, "IDRR");
        clearField(&par.form, "IDPA");
        clearField(&par.form, "IDSA");
        click(&par.form, "IDEXIT");
        const SetupRecord &s = par.program.defs.Setup;
        QCOMPARE(s.RecorderRange.text(), QByteArray("0001"));
        QCOMPARE(s.RecorderRangeWire.text(), wire(1));
        QCOMPARE(s.PeakAlarm.text(), QByteArray("0000"));
        QCOMPARE(s.PeakAlarmWire.text(), wire(0));
        QCOMPARE(s.StelAlarm.text(), QByteArray("0000"));
        QCOMPARE(s.StelAlarmWire.text(), wire(0));
    }

    void singleDigitAlarmIsPaddedInFront() {
        Parameters par;
        typeInto(&par.form, "IDPA", QStringLiteral("7"));
        // Two typed zeros count as the value 0, so the range is raised to 1 just as when it is
        // emptied.
        typeInto(&par.form, "IDRR", QStringLiteral("00"));
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.PeakAlarm.text(), QByteArray("0007"));
        QCOMPARE(par.program.defs.Setup.PeakAlarmWire.text(), wire(7));
        QCOMPARE(par.program.defs.Setup.RecorderRange.text(), QByteArray("0001"));
    }

    void alarmsMayLieAboveTheRecorderRange() {
        Parameters par;
        // No check ties the fields together: an alarm of 9000 is stored beside a range of 100.
        typeInto(&par.form, "IDPA", QStringLiteral("9000"));
        typeInto(&par.form, "IDRR", QStringLiteral("100"));
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.PeakAlarm.text(), QByteArray("9000"));
        QCOMPARE(par.program.defs.Setup.RecorderRange.text(), QByteArray("0100"));
    }

    void parametersExitKeepsEveryField() {
        Parameters par;
        const SetupRecord before = par.program.defs.Setup;
        // Options and fields are both disturbed before leaving, so a dialog that wrote options
        // back at once, instead of on "IDEXIT", would be caught.
        click(&par.form, "IDALOFF");
        click(&par.form, "IDTON");
        clearField(&par.form, "IDALI");
        typeInto(&par.form, "IDPA", QStringLiteral("9"));
        typeInto(&par.form, "IDAT", QStringLiteral("9"));
        QSignalSpy finished(&par.form, &QDialog::finished);
        click(&par.form, "IDCANCEL");
        QCOMPARE(finished.value(0).value(0).toInt(), int(QDialog::Rejected));
        QVERIFY(par.program.defs.Setup == before);
    }

    void dilutionIsShownButNeverStored() {
        Parameters par;
        QVERIFY(!control<QAbstractButton>(&par.form, "IDDON")->isEnabled());
        QVERIFY(!control<QAbstractButton>(&par.form, "IDDOFF")->isEnabled());
        // Neither the typed digits nor the click on a disabled button may reach the record. Text,
        // wire form and DilutionControl are checked separately since they are separate fields.
        typeInto(&par.form, "IDDR", QStringLiteral("0999"));
        click(&par.form, "IDDOFF");
        click(&par.form, "IDEXIT");
        QCOMPARE(par.program.defs.Setup.Dilution.text(), QByteArray("02.50"));
        QCOMPARE(par.program.defs.Setup.DilutionWire.text(), wire(2.5f));
        QCOMPARE(par.program.defs.Setup.DilutionControl, quint8(1));
    }

    // The defaults and settings files hold texts that do not fit the masks. A
    // field the user does not touch keeps its text and wire form on "&Ok", and
    // shows its value in the mask's form where the mask can hold it.
    void untouchedFieldsKeepTextsOutsideTheirMasks_data() {
        QTest::addColumn<SetupText>("which");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shownText");
        // The text is one column short of mm:ss. Taken by columns, its first two characters give 1
        // and its last two give 0, which matches the 01:00 shown instead of 01:30.
        QTest::newRow("LogInterval 1:30") << SetupText::LogInterval << QByteArray("IDALI")
                                          << QByteArray("1:30 ") << QStringLiteral("01:00");
        QTest::newRow("Average 0:5") << SetupText::Average << QByteArray("IDAT")
                                     << QByteArray("0:5 ") << QStringLiteral("0:05");
        // Here the characters are laid straight over the mask: the 1 fits, the 3 falls on the
        // colon's place and is lost, the 0 fits and the blank leaves a gap.
        QTest::newRow("TWAInterval 130, beyond the mask")
            << SetupText::TWAInterval << QByteArray("IDTI") << QByteArray("130 ")
            << QStringLiteral("1:0_");
        QTest::newRow("PeakAlarm 50") << SetupText::PeakAlarm << QByteArray("IDPA")
                                      << QByteArray("50  ") << QStringLiteral("0050");
        // Letters read as 0 and the field shows "0000". The minimum of 1 is not applied to a field
        // nobody edited.
        QTest::newRow("RecorderRange ABCD") << SetupText::RecorderRange << QByteArray("IDRR")
                                            << QByteArray("ABCD") << QStringLiteral("0000");
    }

    void untouchedFieldsKeepTextsOutsideTheirMasks() {
        QFETCH(SetupText, which);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shownText);
        Setupdef defs = sampleSettings();
        setSetupText(defs.Setup, which, stored);
        defs.Setup.MaxHold = 1; // "&Ok" stores the option as 1
        const SetupRecord before = defs.Setup;
        Parameters par(defs);
        // What is shown differs from what is stored in these rows, so writing the displayed text
        // back on "&Ok" would be noticed below.
        QCOMPARE(shown(&par.form, field.constData()), shownText);

        click(&par.form, "IDEXIT");

        // The descriptor for one setting: text() reads its text out of a given record, and wire is
        // a pointer to member that picks the matching wire field, hence the .* in the comparison.
        const SetupTextField &text = setupTextField(which);
        QCOMPARE(text.text(par.program.defs.Setup), stored);
        QCOMPARE((par.program.defs.Setup.*text.wire).text(), (before.*text.wire).text());
        // Everything the meter is sent stays as it was.
        QCOMPARE(encodeSettingsBlock(par.program.defs.Setup), encodeSettingsBlock(before));
    }

    // --- the masked field
    void maskedFieldTakesOnlyWhatItsPositionsTake() {
        MaskedEdit digits(QStringLiteral("digits"), QStringLiteral("99:99"));
        // A refused character still uses up its position, so the 3 stays behind the colon. The
        // three readers differ in the gaps: allPositions() marks them "_", enteredText() drops
        // gaps and separator, and blankFilled() writes spaces.
        digits.showText("1x:3 ");
        QCOMPARE(digits.allPositions(), QByteArray("1_:3_"));
        QCOMPARE(digits.enteredText(), QByteArray("13"));
        QCOMPARE(digits.blankFilled(), QByteArray("1 :3 "));
        // The cursor is put on the gap, where an accepted key would show up as a change.
        digits.setCursorPosition(1);
        // Unicode classes the second character as a digit too, so a check by QChar::isDigit()
        // alone would let it in. The mask must take ASCII digits.
        for (const QString &key : {QStringLiteral("a"), QStringLiteral("\u0663")}) {
            // A letter, then an Arabic-Indic digit.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
            QCoreApplication::sendEvent(&digits, &press);
        }
        QCOMPARE(digits.allPositions(), QByteArray("1_:3_"));

        MaskedEdit id(QStringLiteral("id"), QStringLiteral(">aaaaaaaa"));
        // The ">" mask turns letters to upper case. The hyphen and the non-ASCII byte are refused
        // and leave gaps at their places, and the unused positions up to eight are gaps as well.
        id.showText("ab-c\xe9");
        QCOMPARE(id.allPositions(), QByteArray("AB_C____"));
        QCOMPARE(id.blankFilled(), QByteArray("AB C    "));
    }
};

// QTEST_MAIN supplies the application object that widgets need before they can be created.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settings_dialogs.moc"
