// SPDX-License-Identifier: GPL-3.0-or-later
#include "rep_form.h"

#include "dialog_parts.h"
#include "masked_edit.h"
#include "memory_bar.h"
#include "meter_memory.h"
#include "owner_window_hold.h"
#include "result_word.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const char *const ResetQuestion = QT_TRANSLATE_NOOP(
    "Rep_form",
    "Clear the 740QX's memory? Its logged data will be lost. Download it first from the Data "
    "window.");
} // namespace

Rep_form::Rep_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()), m_defs(defs), m_link(link), m_prompts(prompts) {
    setObjectName(QStringLiteral("Rep_form"));
    setWindowTitle(tr("Report Settings"));
    setModal(true);
    buildControls();
    connect(IDRESET, &QPushButton::clicked, this, &Rep_form::resetMemory);
    connect(IDEXIT, &QPushButton::clicked, this, &Rep_form::store);
    connect(IDCANCEL, &QPushButton::clicked, this, &Rep_form::reject);

    IDFRAME->hide(); // the narrow layout: "&Ok" and "E&xit" stand beside the settings
    load();
    if (m_link.Connected)
        readFreeMemory();
    centreOnScreen(*this);
}

void Rep_form::load() {
    const SetupRecord &setup = m_defs.Setup;
    IDINSTID->showText(setup.InstID.text());
    IDUSERID->showText(setup.UserID.text());
    (setup.DLFormat == 0 ? IDSTD : IDDB)->setChecked(true);
}

// A usable count widens the dialog with the memory panel; a failed read,
// "NOPE" or any other reply that is no count leaves it narrow, without a message.
void Rep_form::readFreeMemory() {
    const OwnerWindowHold hold(this);
    const MemoryReading reading = ::readFreeMemory(m_link.exchange);
    if (!reading.done)
        return;
    IDFRAME->show();
    showFreeMemory(*reading.count);
}

void Rep_form::showFreeMemory(int count) {
    const double share = freeShare(count);
    IDGRPH->setShare(share);
    IDPERCENT->setText(percentText(share));
}

// The memory holds the meter's only copy of its log: asked first, and nothing
// is sent unless the user confirms. A link failure ends it silently; any other
// answer than "OKAY" (a "Busy" line among them) means the memory was not cleared.
void Rep_form::resetMemory() {
    QString question = tr(ResetQuestion);
    if (m_lastLogIncomplete)
        question += QStringLiteral("\n\n") +
                    tr("The last log downloaded from this 740QX did not reach its end mark: it "
                       "may be incomplete.");
    m_defs.MsgAnswer = m_prompts.message(question, UserPrompts::Icon::Question,
                                         UserPrompts::Buttons::OkCancelDefaultCancel);
    if (m_defs.MsgAnswer != UserPrompts::AnswerOk)
        return;
    setResetting(true);
    const MemoryReset reset = ::resetMemory(m_link.exchange);
    if (reset.done) {
        emit memoryReset();
        // "NOPE" reads as 0 here and shows as an empty bar.
        if (reset.countAfter) {
            showFreeMemory(*reset.countAfter);
            IDGRPH->repaint();
            IDPERCENT->repaint();
        }
    } else if (reset.answer != ResultWord::CtsTimeout && reset.answer != ResultWord::WaitExceeded) {
        m_defs.MsgAnswer =
            m_prompts.message(reset.words, UserPrompts::Icon::Information, UserPrompts::Buttons::Ok,
                              tr("Reset Memory Attempt Failed"));
    }
    setResetting(false);
}

// The hourglass over the dialog, and none of its buttons can start a second
// reset or close the dialog meanwhile. The focus waits on the dialog itself:
// left on a button being disabled it would move on into an identifier field,
// which selects its whole text, and a key typed during the wait would replace
// it. The fields take no keys or clicks until the reset is over, and the focus
// goes back to "&Reset".
void Rep_form::setResetting(bool resetting) {
    m_resetting = resetting;
    if (resetting) {
        setFocus(Qt::OtherFocusReason);
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
    m_settings->setEnabled(!resetting);
    for (QPushButton *button : {IDRESET, IDCANCEL, IDEXIT})
        button->setEnabled(!resetting);
    if (!resetting)
        IDRESET->setFocus(Qt::OtherFocusReason);
}

void Rep_form::reject() {
    if (!m_resetting)
        QDialog::reject();
}

// Unfilled positions reach the record as blanks, in their places.
void Rep_form::store() {
    SetupRecord &setup = m_defs.Setup;
    setup.InstID.assign(IDINSTID->blankFilled());
    setup.UserID.assign(IDUSERID->blankFilled());
    setup.DLFormat = IDSTD->isChecked() ? 0 : 1;
    accept();
}
