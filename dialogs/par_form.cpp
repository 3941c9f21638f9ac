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
    for (char &c : text)
        if (c == ' ' || c == MaskedEdit::Prompt)
            c = '0';
    if (float(wireNumber(text, setupTextField(which).format)) == 0.0f)
        text = oneUnit;
    setSetupText(setup, which, text);
}

void choose(QRadioButton *on, QRadioButton *off, quint8 setting) {
    (setting != 0 ? on : off)->setChecked(true);
}

quint8 chosen(const QRadioButton *on) {
    return on->isChecked() ? 1 : 0;
}
} // namespace

Par_form::Par_form(Setupdef &defs, InstrumentLink, UserPrompts &, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()), m_defs(defs) {
    setObjectName(QStringLiteral("Par_form"));
    setWindowTitle(QStringLiteral("Parameter Settings"));
    setModal(true);
    buildControls();
    connect(IDEXIT, &QPushButton::clicked, this, &Par_form::store);
    connect(IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);
    centreOnScreen(*this);
    load();
}

void Par_form::load() {
    const SetupRecord &setup = m_defs.Setup;
    choose(IDALON, IDALOFF, setup.AutoLog);
    choose(IDTON, IDTOFF, setup.TWA);
    choose(IDMON, IDMOFF, setup.MaxHold);
    choose(IDDON, IDDOFF, setup.DilutionControl);
    IDRR->showText(setup.RecorderRange.text());
    IDALI->showText(setup.LogInterval.text());
    IDTI->showText(setup.TWAInterval.text());
    IDDR->showText(setup.Dilution.text());
    IDAT->showText(setup.Average.text());
    IDPA->showText(setup.PeakAlarm.text());
    IDSA->showText(setup.StelAlarm.text());
}

// No range checks: 01:75 is 135 seconds, and alarms may lie above the recorder
// range. The dilution ratio is never stored.
void Par_form::store() {
    SetupRecord &setup = m_defs.Setup;
    setup.AutoLog = chosen(IDALON);
    storeInterval(setup, SetupText::LogInterval, IDALI->allPositions(), "00:01");
    setup.TWA = chosen(IDTON);
    storeInterval(setup, SetupText::TWAInterval, IDTI->allPositions(), "0:01");
    setup.MaxHold = chosen(IDMON);

    QByteArray range = zeroPadded(IDRR->enteredText());
    if (Text_To_Number(range) == 0)
        range = "0001";
    setSetupText(setup, SetupText::RecorderRange, range);
    setSetupText(setup, SetupText::PeakAlarm, zeroPadded(IDPA->enteredText()));
    setSetupText(setup, SetupText::StelAlarm, zeroPadded(IDSA->enteredText()));
    storeInterval(setup, SetupText::Average, IDAT->allPositions(), "0:01");
    accept();
}
