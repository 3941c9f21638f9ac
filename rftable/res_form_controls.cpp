// SPDX-License-Identifier: GPL-3.0-or-later
// Res_form's controls and their layout.
#include "masked_edit.h"
#include "res_form.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Child widgets inherit the frame's font, so the labels inside turn bold without being set one by
// one. The size needs `setPointSizeF`, as `setPointSize` takes whole points only; 9.75 points are
// 13 pixels at 96 dpi.
QGroupBox *boldFrame(const QString &objectName, QWidget *parent) {
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(objectName);
    QFont font = frame->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    frame->setFont(font);
    return frame;
}

// Callers give the horizontal alignment only; vertical centring is added here.
QLabel *label(const QString &objectName, const QString &caption, Qt::Alignment alignment,
              QWidget *parent) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The factors must stand in one column whatever the names hold.
QFont fixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    // Set explicitly, because a list with no weight of its own would inherit the bold of its
    // frame.
    font.setBold(false);
    return font;
}

QPushButton *button(const QString &objectName, const QString &caption, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

// Names the field after the label that captions it.
MaskedEdit *field(const QString &objectName, QLabel *caption, const QString &mask,
                  QWidget *parent) {
    auto *field = new MaskedEdit(objectName, mask, parent);
    field->setCaption(caption);
    return field;
}
} // namespace

// Must run before `connectControls()`, which uses the pointers set here. The widgets belong to
// their Qt parents, so the dialog deletes none of them itself.
void Res_form::buildControls() {
    auto *frame1 = boldFrame(QStringLiteral("Frame1"), this);
    auto *label1 =
        label(QStringLiteral("Label1"), tr("Response Factor Table"), Qt::AlignHCenter, frame1);
    m_list = new QComboBox(frame1);
    m_list->setObjectName(QStringLiteral("IDLIST"));
    m_list->setEditable(false);
    m_list->setFont(fixedPitchFont());
    m_list->setAccessibleName(label1->text());
    // The opened list has room for the whole table without scrolling.
    m_list->setMaxVisibleItems(RFEntryCount);
    label1->setBuddy(m_list);
    auto *frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addWidget(label1);
    frame1Layout->addWidget(m_list);

    auto *frame3 = boldFrame(QStringLiteral("Frame3"), this);
    auto *label2 = label(QStringLiteral("Label2"), tr("Name "), Qt::AlignRight, frame3);
    auto *label3 = label(QStringLiteral("Label3"), tr("Factor "), Qt::AlignRight, frame3);
    // A name position takes one ASCII letter or digit, upper-cased; a factor is "##.##".
    m_name = field(QStringLiteral("IDNAME"), label2, QStringLiteral(">aaaaaaaaaaaa"), frame3);
    m_factor = field(QStringLiteral("IDFACTOR"), label3, QStringLiteral("99.99"), frame3);
    auto *frame3Layout = new QGridLayout(frame3);
    frame3Layout->addWidget(label2, 0, 0);
    // Left alignment keeps the field at its own width instead of stretching it over the cell.
    frame3Layout->addWidget(m_name, 0, 1, Qt::AlignLeft);
    frame3Layout->addWidget(label3, 1, 0);
    frame3Layout->addWidget(m_factor, 1, 1, Qt::AlignLeft);
    // Spare width goes to the field column, so the captions stay next to their fields.
    frame3Layout->setColumnStretch(1, 1);

    m_load = button(QStringLiteral("IDLOAD"), tr("&Load"), this);
    m_save = button(QStringLiteral("IDSAVE"), tr("&Save"), this);
    // The object names do not follow the captions: IDEXIT is the Ok button, which keeps the table,
    // and IDCANCEL is Exit, which drops the edits. Code that looks buttons up by name must go by
    // this.
    m_ok = button(QStringLiteral("IDEXIT"), tr("&Ok"), this);
    m_exit = button(QStringLiteral("IDCANCEL"), tr("E&xit"), this);
    // Enter in the dialog presses Ok.
    m_ok->setDefault(true);
    // Created without a parent; `addLayout` below hands it to the dialog's layout, which then owns
    // it.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_load);
    buttons->addWidget(m_save);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_exit);

    auto *layout = new QVBoxLayout(this);
    // Holds the dialog at its size hint: the user cannot resize it, and it follows the contents
    // should a translated caption need more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame1);
    layout->addWidget(frame3);
    layout->addLayout(buttons);

    // Each call puts its second widget right after its first, so the pairs must run from the front
    // of the chain to its end. The widgets must share a window by then, which their parents see
    // to.
    setTabOrder(m_list, m_name);
    setTabOrder(m_name, m_factor);
    setTabOrder(m_factor, m_load);
    setTabOrder(m_load, m_save);
    setTabOrder(m_save, m_ok);
    setTabOrder(m_ok, m_exit);
}
