// SPDX-License-Identifier: GPL-3.0-or-later
#include "par_form.h"

#include "dialog_parts.h"
#include "masked_edit.h"
#include "span_text.h"
#include "text_to_number.h"
#include "wire_forms.h"

#include <QPushButton>
#include <QRadioButton>

namespace {
// Unfilled positions count as "0"; an interval of exactly 0 units becomes one.
void storeInterval(SetupRecord &setup, SetupText which, QByteArray text,
                   const QByteArray &oneUnit) {
    // Works on its own copy of the text: "0", prompt, ":30" becomes "00:30".
    for (char &c : text)
        if (c == ' ' || c == MaskedEdit::Prompt)
            c = '0';
    // Zero is judged by the number in the field's own format, so "00:00" is caught as well as
    // "0:00".
    if (float(wireNumber(text, setupTextField(which).format)) == 0.0f)
        text = oneUnit;
    setSetupText(setup, which, text);
}

// Converts the stored text to what the field's mask shows, which can therefore differ from the
// stored text.
void showNumber(MaskedEdit *field, QByteArrayView stored, TextFormat format) {
    field->showText(field->textMask().showNumber(stored, format));
}
} // namespace

// load() comes last because it fills the controls that buildControls() creates.
Par_form::Par_form(Setupdef &defs, InstrumentLink, UserPrompts &, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()), m_defs(defs) {
    setObjectName(QStringLiteral("Par_form"));
    setWindowTitle(tr("Parameter Settings"));
    setModal(true);
    buildControls();
    connect(IDEXIT, &QPushButton::clicked, this, &Par_form::store);
    connect(IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);
    centreOnScreen(*this);
    load();
}

// Copies the record into the controls and changes nothing in it. The dilution switch is only
// shown: store() does not write it back.
void Par_form::load() {
    const SetupRecord &setup = m_defs.Setup;
    chooseOption(IDALON, IDALOFF, setup.AutoLog);
    chooseOption(IDTON, IDTOFF, setup.TWA);
    chooseOption(IDMON, IDMOFF, setup.MaxHold);
    chooseOption(IDDON, IDDOFF, setup.DilutionControl);
    showNumber(IDRR, setup.RecorderRange.text(), TextFormat::Number);
    showNumber(IDALI, setup.LogInterval.text(), TextFormat::MmSs);
    showNumber(IDTI, setup.TWAInterval.text(), TextFormat::HMm);
    IDDR->showText(setup.Dilution.text());
    showNumber(IDAT, setup.Average.text(), TextFormat::MSs);
    showNumber(IDPA, setup.PeakAlarm.text(), TextFormat::Number);
    showNumber(IDSA, setup.StelAlarm.text(), TextFormat::Number);
}

// No range checks: 01:75 is 135 seconds, and alarms may lie above the recorder
// range. A field the user did not edit keeps its stored text and wire form,
// whatever it shows. The dilution ratio is never stored.
void Par_form::store() {
    // The three switches are written each time, as exactly 0 or 1; the texts below only when
    // edited.
    SetupRecord &setup = m_defs.Setup;
    setup.AutoLog = chosenOption(IDALON);
    setup.TWA = chosenOption(IDTON);
    setup.MaxHold = chosenOption(IDMON);
    // allPositions() is used rather than enteredText() so that unfilled places reach
    // storeInterval(), which turns them into zeros where they stand.
    if (IDALI->isModified())
        storeInterval(setup, SetupText::LogInterval, IDALI->allPositions(), "00:01");
    if (IDTI->isModified())
        storeInterval(setup, SetupText::TWAInterval, IDTI->allPositions(), "0:01");
    if (IDAT->isModified())
        storeInterval(setup, SetupText::Average, IDAT->allPositions(), "0:01");
    // A recorder range of zero is replaced by 1, so "0000" is stored as "0001".
    if (IDRR->isModified()) {
        QByteArray range = zeroPadded(IDRR->enteredText());
        if (Text_To_Number(range) == 0)
            range = "0001";
        setSetupText(setup, SetupText::RecorderRange, range);
    }
    // Unlike the range, an alarm of zero is stored as entered.
    if (IDPA->isModified())
        setSetupText(setup, SetupText::PeakAlarm, zeroPadded(IDPA->enteredText()));
    if (IDSA->isModified())
        setSetupText(setup, SetupText::StelAlarm, zeroPadded(IDSA->enteredText()));
    // Closes the dialog only after the record holds the new values, so the caller can read them
    // once it returns.
    accept();
}
