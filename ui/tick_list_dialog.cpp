// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_list_dialog.h"

#include "window_font.h"
#include "window_placement.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// "&3 FTDI (ttyUSB0)": the caption's own ampersands are shown, not taken as access keys.
QString boxText(int index, const QString &caption) {
    // The replacement works on a copy, as the caption is const: "R&D" becomes "R&&D", which shows
    // one ampersand.
    const QString shown = QString(caption).replace(u'&', QStringLiteral("&&"));
    // Indexes 0 to 8 get the keys 1 to 9; from the tenth choice on the caption stands without a
    // number. The caption is filled in last, so a "%1" inside it stays as it is.
    return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(shown) : shown;
}
} // namespace

TickListDialog::TickListDialog(const QString &title, const QString &text,
                               const QList<UserPrompts::Choice> &choices, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()) {
    setObjectName(QStringLiteral("dlgTickList"));
    setWindowTitle(title);
    setFont(dialogFont());
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(text, this);
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    layout->addWidget(question);
    for (int i = 0; i < choices.size(); ++i) {
        auto *box = new QCheckBox(boxText(i, choices[i].caption), this);
        box->setObjectName(QStringLiteral("chkChoice%1").arg(i + 1));
        // The tick is set before the signal is connected. The other way round, a preset tick would
        // call allowOkWhileTicked while m_ok is still null.
        box->setChecked(choices[i].ticked);
        connect(box, &QCheckBox::toggled, this, &TickListDialog::allowOkWhileTicked);
        layout->addWidget(box);
        m_boxes.append(box);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Sets the first state of OK, since the preset ticks above were not signalled. With no choices
    // at all OK stays disabled and only Cancel can end the dialog.
    allowOkWhileTicked();
    if (!m_boxes.isEmpty())
        m_boxes.first()->setFocus();
}

// Gives one entry per choice in the order the choices were passed in, so a caller can match them
// by index.
QList<bool> TickListDialog::ticks() const {
    QList<bool> ticked;
    for (const QCheckBox *box : m_boxes)
        ticked.append(box->isChecked());
    return ticked;
}

void TickListDialog::allowOkWhileTicked() {
    // Reads all boxes afresh instead of keeping a count, so it gives the right state whichever box
    // changed.
    const QList<bool> ticked = ticks();
    m_ok->setEnabled(ticked.contains(true));
}
