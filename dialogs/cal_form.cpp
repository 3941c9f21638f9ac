// SPDX-License-Identifier: GPL-3.0-or-later
#include "cal_form.h"

#include "dialog_parts.h"
#include "masked_edit.h"
#include "span_text.h"
#include "wire_forms.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString SpanMask = QStringLiteral("9999");
}

// The controls must exist before the signals are connected and the stored texts shown. What the
// user types stays in the two fields until store() runs, so leaving by "E&xit" keeps the record as
// it was.
Cal_form::Cal_form(Setupdef &defs, InstrumentLink, UserPrompts &, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()), m_defs(defs) {
    setObjectName(QStringLiteral("Cal_form"));
    setWindowTitle(tr("Calibration Settings"));
    setModal(true);
    buildControls();
    connect(m_ok, &QPushButton::clicked, this, &Cal_form::store);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    centreOnScreen(*this);
    m_low->showText(m_defs.Setup.LowGas.text());
    m_high->showText(m_defs.Setup.HighGas.text());
}

// Creates the widgets before laying them out; it is called once, from the constructor, and sets
// the pointers the other methods use.
void Cal_form::buildControls() {
    setFont(dialogFont());
    const CaptionedFrame frame1 = captionedFrame(this, QStringLiteral("Frame1"),
                                                 QStringLiteral("Label1"), tr("Low span gas ppm"));
    m_low = new MaskedEdit(QStringLiteral("IDLG"), SpanMask, frame1.frame);
    frame1.layout->addWidget(m_low, 0, Qt::AlignHCenter);

    const CaptionedFrame frame2 = captionedFrame(this, QStringLiteral("Frame2"),
                                                 QStringLiteral("Label2"), tr("High span gas ppm"));
    frame2.caption->setWordWrap(true);
    m_high = new MaskedEdit(QStringLiteral("IDHG"), SpanMask, frame2.frame);
    frame2.layout->addWidget(m_high, 0, Qt::AlignHCenter);

    m_low->setCaption(frame1.caption);
    m_high->setCaption(frame2.caption);

    m_exit = dialogButton(this, QStringLiteral("ID_CANCEL"), tr("E&xit"));
    // The object names run against the captions: ID_EXIT is the button that stores, ID_CANCEL the
    // one that leaves without storing.
    m_ok = dialogButton(this, QStringLiteral("ID_EXIT"), tr("&Ok"));
    // dialogButton turns autoDefault off, so Enter presses this button even while "E&xit" has the
    // focus.
    m_ok->setDefault(true);

    auto *frames = new QHBoxLayout;
    frames->addWidget(frame1.frame);
    frames->addWidget(frame2.frame);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exit);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    // Ties the dialog to its layout's size hint, so it cannot be resized but still grows with a
    // longer caption.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    setTabOrder(m_low, m_high);
    setTabOrder(m_high, m_exit);
    setTabOrder(m_exit, m_ok);
}

// Any four digits go: no range check, and the high gas may be below the low one.
void Cal_form::store() {
    // Both texts are written whether edited or not, and before accept(), so the record is up to
    // date when the dialog closes.
    setSetupText(m_defs.Setup, SetupText::LowGas, zeroPadded(m_low->enteredText()));
    setSetupText(m_defs.Setup, SetupText::HighGas, zeroPadded(m_high->enteredText()));
    accept();
}
