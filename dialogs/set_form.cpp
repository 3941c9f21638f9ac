// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_form.h"

#include "dialog_parts.h"
#include "meter_reply.h"
#include "owner_window_hold.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QByteArray ReadClock = "T";
const QByteArray SetClock = "t";
constexpr qint16 SnapshotLength = 10;
const char *const AdjustProblem =
    QT_TRANSLATE_NOOP("Set_form", " There was a problem while adjusting time.");
} // namespace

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
    const QByteArray reply = m_link.exchange.exchangeWhenFree(ReadClock, SnapshotLength);
    if (isLinkFailure(reply))
        return;
    showSnapshot(reply);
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
// left waiting for a block it acknowledged) but touches no control.
void Set_form::adjustClock() {
    // The PC's clock is read once the meter has said "OKAY", however long that
    // took, so the meter is set to the time the block leaves (transmitBlock
    // writes `block` after running readPcClock). The clock is copied: the
    // dialog may be gone by then.
    QByteArray block;
    const auto readPcClock = [&block, clock = m_pcClock] { block = clockBlock(clock()); };
    const QPointer<Set_form> self(this);
    const QByteArray reply = m_link.exchange.transmitBlock(SetClock, block, readPcClock);
    if (!self)
        return;
    if (reply != ResultWord::Okay) {
        if (!m_closed)
            m_defs.MsgAnswer = m_prompts.message(tr(AdjustProblem), UserPrompts::Icon::None,
                                                 UserPrompts::Buttons::Ok);
        return;
    }
    // The meter has its new time even when the dialog closed meanwhile.
    const QByteArray readBack = readBackClock();
    if (self)
        emit clockSet(block, readBack);
}

// The meter's clock once it has settled, shown while the dialog is open.
QByteArray Set_form::readBackClock() {
    const QPointer<Set_form> self(this);
    for (int i = 0; i < SettlePasses; ++i)
        m_link.pacer.pass();
    if (!self || m_closed)
        return {};
    const QByteArray snapshot = m_link.exchange.exchangeWhenFree(ReadClock, SnapshotLength);
    if (!self || m_closed || isLinkFailure(snapshot))
        return {};
    showSnapshot(snapshot);
    return snapshot;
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
