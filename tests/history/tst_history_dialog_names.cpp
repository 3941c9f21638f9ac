// SPDX-License-Identifier: GPL-3.0-or-later
// Settings listed outside their dialogs (the History window's comparison)
// carry the caption their dialog gives them and the value as that dialog
// shows it: checked against the four real dialogs, for records whose texts
// fit their masks and records whose texts do not, in English and in every
// shipped translation.
#include "cal_form.h"
#include "dialog_fixture.h"
#include "par_form.h"
#include "rep_form.h"
#include "set_form.h"
#include "setup_codec.h"
#include "setup_fixture.h"
#include "shown_settings.h"
#include "wire_forms.h"

#include <QFileInfo>
#include <QTranslator>

namespace {
// open() has one case for each of these; a new dialog needs a case there and entries in places().
enum class Dialog { Calibration, Parameters, Setup, Report };

// Where a dialog shows a setting: its caption labels, the frame's first,
// and the masked field or the pair of options that holds its value.
struct Place {
    Dialog dialog;
    // One label when the setting's name is a caption by itself, two when the name joins the
    // frame's caption and the field's own. The test takes the first as the frame and the last as
    // the field.
    QStringList labels;
    // One entry is a masked field; two are the radio buttons of a choice. valueShown() tells them
    // apart by this count.
    QStringList controls;
};

// Maps a setting's key to its place. The hash is built on the first call and the same one is
// returned afterwards, so an iterator from constFind() may be compared with cend() from a later
// call.
const QHash<QString, Place> &places() {
    static const QHash<QString, Place> byKey{
        {"LowGas", {Dialog::Calibration, {"Label1"}, {"IDLG"}}},
        {"HighGas", {Dialog::Calibration, {"Label2"}, {"IDHG"}}},
        {"AutoLog", {Dialog::Parameters, {"Label1"}, {"IDALON", "IDALOFF"}}},
        {"LogInterval", {Dialog::Parameters, {"Label1", "Label2"}, {"IDALI"}}},
        {"TWA", {Dialog::Parameters, {"Label4"}, {"IDTON", "IDTOFF"}}},
        {"TWAInterval", {Dialog::Parameters, {"Label4", "Label5"}, {"IDTI"}}},
        {"DilutionControl", {Dialog::Parameters, {"Label7"}, {"IDDON", "IDDOFF"}}},
        {"Dilution", {Dialog::Parameters, {"Label7", "Label8"}, {"IDDR"}}},
        {"MaxHold", {Dialog::Parameters, {"Label10"}, {"IDMON", "IDMOFF"}}},
        {"PeakAlarm", {Dialog::Parameters, {"Label11"}, {"IDPA"}}},
        {"StelAlarm", {Dialog::Parameters, {"Label12"}, {"IDSA"}}},
        {"Average", {Dialog::Parameters, {"Label13"}, {"IDAT"}}},
        {"RecorderRange", {Dialog::Parameters, {"Label15"}, {"IDRR"}}},
        {"BackLight", {Dialog::Setup, {"Label1"}, {"IDB_ON", "IDB_OFF"}}},
        {"Speaker", {Dialog::Setup, {"Label2"}, {"IDS_ON", "IDS_OFF"}}},
        {"EditMode", {Dialog::Setup, {"Label3"}, {"IDALPHA", "IDNUMERIC"}}},
        {"PPMMode", {Dialog::Setup, {"Label4"}, {"IDNEGATIVE", "IDPOSITIVE"}}},
        {"European", {Dialog::Setup, {"Label5"}, {"IDUS", "IDEUROPEAN"}}},
        {"LampEV", {Dialog::Setup, {"Label6"}, {"IDL10", "IDL11"}}},
        {"InstID", {Dialog::Report, {"Label1"}, {"IDINSTID"}}},
        {"UserID", {Dialog::Report, {"Label2"}, {"IDUSERID"}}},
        {"DLFormat", {Dialog::Report, {"Label3"}, {"IDSTD", "IDDB"}}},
    };
    return byKey;
}

// Builds a new dialog on the program's current settings and hands its ownership to the caller. The
// settings must therefore be in program.defs before the call.
std::unique_ptr<QDialog> open(Dialog dialog, Program &program) {
    switch (dialog) {
    case Dialog::Calibration:
        return std::make_unique<Cal_form>(program.defs, program.link(), program.prompts);
    case Dialog::Parameters:
        return std::make_unique<Par_form>(program.defs, program.link(), program.prompts);
    case Dialog::Setup:
        return std::make_unique<Set_form>(program.defs, program.link(), program.prompts);
    case Dialog::Report:
        return std::make_unique<Rep_form>(program.defs, program.link(), program.prompts);
    }
    // Reached only by a value outside the enum, since each case above returns.
    return nullptr;
}

// The field's text, or the caption of the option chosen.
QString valueShown(QDialog *dialog, const QStringList &controls) {
    if (controls.size() == 1)
        return shown(dialog, qPrintable(controls.first()));
    for (const QString &option : controls)
        if (isChosen(dialog, qPrintable(option)))
            return control<QRadioButton>(dialog, qPrintable(option))->text();
    // A text that is no option's caption, so a dialog with nothing chosen fails the comparison
    // instead of passing unnoticed.
    return QStringLiteral("<no option chosen>");
}

// Texts that fit none of their masks, as defaults and settings files bring
// them, and the bytes whose choices read as 0.
SetupRecord unfittingRecord() {
    // Starts from the hand-made record, so the settings not touched below keep their fitting
    // values.
    SetupRecord r = decodeSetupRecord(handMadeRecord());
    // One digit short of mm:ss. It stands for 60 seconds, and both the list and the dialog have to
    // show it as such.
    setSetupText(r, SetupText::LogInterval, "1:30");
    setSetupText(r, SetupText::TWAInterval, "0:5");
    setSetupText(r, SetupText::Average, "75");
    setSetupText(r, SetupText::PeakAlarm, "50");
    setSetupText(r, SetupText::StelAlarm, "12345");
    setSetupText(r, SetupText::RecorderRange, "ab");
    setSetupText(r, SetupText::LowGas, "5");
    setSetupText(r, SetupText::Dilution, "2.5");
    // Lower case and a hyphen in an identifier whose mask turns letters to upper case.
    setSetupText(r, SetupText::InstID, "ab-12");
    setSetupText(r, SetupText::UserID, "x");
    // Zero does not mean the same everywhere: Auto Log reads Off at 0, but Speaker reads On.
    r.AutoLog = r.TWA = r.MaxHold = r.DilutionControl = 0;
    r.BackLight = r.Speaker = r.EditMode = r.PPMMode = r.European = r.LampEV = r.DLFormat = 0;
    return r;
}
} // namespace

class TestHistoryDialogNames : public QObject {
    Q_OBJECT
private slots:
    void settingsReadAsInTheirDialogs_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("translation"); // a .qm file, or none for English
        // Each record is run in each language, so two shipped translations would make 3 * 3 = 9
        // rows.
        const QList<std::pair<const char *, QByteArray>> records{
            {"hand-made", handMadeRecord()},
            {"texts the masks do not fit", encodeSetupRecord(unfittingRecord())},
            {"zero bytes", encodeSetupRecord(SetupRecord())},
        };
        // The empty first entry stands for English. SkipEmptyParts keeps an empty list of
        // translations from adding a second empty entry, which would run English twice.
        const QStringList translations =
            QStringList{QString()} +
            QStringLiteral(SHIPPED_TRANSLATIONS).split(u'|', Qt::SkipEmptyParts);
        for (const QString &translation : translations)
            for (const auto &[name, record] : records)
                QTest::addRow("%s, %s", name,
                              translation.isEmpty() ? "English"
                                                    : qPrintable(QFileInfo(translation).baseName()))
                    << record << translation;
    }

    void settingsReadAsInTheirDialogs() {
        QFETCH(QByteArray, record);
        QFETCH(QString, translation);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY2(translator.load(translation), qPrintable(translation));
            // Installed before the settings are listed and the dialogs built, because a text is
            // translated at the moment it is fetched. Later, the two sides could come out in
            // different languages.
            QCoreApplication::installTranslator(&translator);
        }
        Program program;
        program.connected = false; // no clock, no memory: the settings only
        // The one copy of the settings that both sides read: shownSettings() below and each dialog
        // that open() builds.
        program.defs.Setup = decodeSetupRecord(record);

        QStringList unplaced;
        QSet<QString> seen;
        for (const ShownSetting &setting : shownSettings(program.defs.Setup, ShownPart::Record)) {
            const auto place = places().constFind(setting.key);
            if (place == places().cend()) {
                // Collected instead of failing at once, so the check at the end can name every
                // setting without a dialog.
                unplaced << setting.key;
                continue;
            }
            seen << setting.key;
            // A new dialog for each setting, so nothing done to one can colour the next.
            const std::unique_ptr<QDialog> dialog = open(place->dialog, program);
            const QString context = setting.key + u' ' + dialog->objectName();
            const QString frame =
                caption(dialog.get(), qPrintable(place->labels.first())).trimmed();
            // With a single label this is the same caption as the frame's.
            const QString own = caption(dialog.get(), qPrintable(place->labels.last())).trimmed();
            // A joined name is checked at both ends and not in between: "Auto Log Interval
            // (mm:ss)" must begin with the frame's "Auto Log" and end with the field's own
            // caption.
            if (place->labels.size() == 1)
                QCOMPARE(setting.name, own);
            else
                QVERIFY2(setting.name.startsWith(frame) && setting.name.endsWith(own),
                         qPrintable(context + QStringLiteral(": ") + setting.name));
            // In a Qt caption the ampersand marks the shortcut letter; in a table cell it would
            // appear as a plain character.
            QVERIFY2(!setting.name.contains(u'&'), qPrintable(context));
            // The same context is added to both sides. It cannot change the result, but a failure
            // then names the setting and the dialog.
            QCOMPARE(setting.value + u' ' + context,
                     valueShown(dialog.get(), place->controls) + u' ' + context);
        }
        // For English nothing was installed, and the call then has no effect.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(unplaced, QStringList{"RFIndex"}); // which no dialog shows
        // The reverse check: each place in the table was reached by a listed setting, so a renamed
        // key cannot quietly drop out of the test.
        QCOMPARE(seen.size(), places().size());
    }
};

QTEST_MAIN(TestHistoryDialogNames)
#include "tst_history_dialog_names.moc"
