// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_form.h"

#include "dialog_parts.h"
#include "meter_clock.h"
#include "owner_window_hold.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

Set_form::Set_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()), m_defs(defs), m_link(link), m_prompts(prompts) {
    setObjectName(QStringLiteral("Set_form"));
    setWindowTitle(tr("Setup Settings"));
    setModal(true);
    buildControls();
    connect(IDADJUST, &QPushButton::clicked, this, &Set_form::adjustClock);
    connect(IDEXIT, &QPushButton::clicked, this, &Set_form::store);
    connect(IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    IDFRAME->hide();
    load();
    if (m_link.Connected)
        readSnapshot();
    centreOnScreen(*this);
}

void Set_form::load() {
    const SetupRecord &setup = m_defs.Setup;
    chooseOption(IDB_ON, IDB_OFF, setup.BackLight);
    chooseOption(IDS_OFF, IDS_ON, setup.Speaker); // 0 = on
    chooseOption(IDALPHA, IDNUMERIC, setup.EditMode);
    chooseOption(IDPOSITIVE, IDNEGATIVE, setup.PPMMode); // 1 = live zero off
    chooseOption(IDEUROPEAN, IDUS, setup.European);
    chooseOption(IDL10, IDL11, setup.LampEV); // 1 = 10.6 eV
}

// The panel shows only once the meter has answered; a failed read says nothing.
void Set_form::readSnapshot() {
    const OwnerWindowHold hold(this);
    const ProcedureResult read = readMeterClock(m_link.exchange);
    if (!read.done)
        return;
    showSnapshot(read.answer);
    IDFRAME->show();
}

// Shown as it came, "NOPE" included: the dialog does not interpret it.
void Set_form::showSnapshot(const QByteArray &reply) {
    IDDATE->setText(snapshotDate(reply));
    IDTIME->setText(snapshotTime(reply));
}

// The buttons stay enabled meanwhile. A click on "&Adust" while this one waits
// finds the line busy and fails at once; "&Ok" or "E&xit" may close the dialog,
// and then the adjustment finishes the exchange in progress (the meter is not
// left waiting for a block it acknowledged) but touches no control; the meter
// has its new time all the same.
void Set_form::adjustClock() {
    const QPointer<Set_form> self(this);
    const auto open = [self] { return self && !self->m_closed; };
    const ClockSetting setting = setMeterClock(m_link.exchange, m_link.pacer, m_pcClock, open);
    if (!self)
        return;
    if (!setting.done) {
        if (!m_closed)
            m_defs.MsgAnswer =
                m_prompts.message(setting.words, UserPrompts::Icon::None, UserPrompts::Buttons::Ok);
        return;
    }
    // The clock read back is shown only while the dialog is open.
    const QByteArray readBack = open() ? setting.readBack : QByteArray();
    if (!readBack.isEmpty())
        showSnapshot(readBack);
    emit clockSet(setting.sent, readBack);
}

void Set_form::store() {
    SetupRecord &setup = m_defs.Setup;
    setup.BackLight = chosenOption(IDB_ON);
    setup.Speaker = chosenOption(IDS_OFF);
    setup.EditMode = chosenOption(IDALPHA);
    setup.PPMMode = chosenOption(IDPOSITIVE);
    setup.European = chosenOption(IDEUROPEAN);
    setup.LampEV = chosenOption(IDL10);
    accept();
}

void Set_form::done(int result) {
    m_closed = true;
    QDialog::done(result);
}
