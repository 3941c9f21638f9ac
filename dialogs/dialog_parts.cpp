// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_parts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

// Makes the labels, buttons and frames of the settings dialogs, each under the object name the
// caller gives. Widgets belong to the parent passed in, which deletes them. The option helpers
// turn a settings byte into a checked button and back.
CaptionedFrame captionedFrame(QWidget *parent, const QString &frameName, const QString &labelName,
                              const QString &caption) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(frameName);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto *label = namedLabel(frame, labelName, caption, Qt::AlignHCenter);
    label->setFont(dialogFont(8.25, true));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(label);
    return {frame, label, layout};
}

// The caller chooses only the horizontal alignment; vertical centring is added to it.
QLabel *namedLabel(QWidget *parent, const QString &name, const QString &caption,
                   Qt::Alignment alignment) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // some show what the meter sent, such as its clock
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Qt makes radio buttons under one parent exclude each other, so each pair needs a parent or
// button group of its own.
QRadioButton *optionButton(QWidget *parent, const QString &name, const QString &caption) {
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QPushButton *dialogButton(QWidget *parent, const QString &name, const QString &caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a QDialog a push button is autoDefault unless told otherwise, and would take Enter from
    // the default button when focused.
    button->setAutoDefault(false);
    return button;
}

// Hands the buttons back through `ok` and `exit` for the caller to connect. The column has no
// parent until the caller adds it to a layout.
QVBoxLayout *okExitColumn(QWidget *parent, QPushButton *&ok, QPushButton *&exit) {
    ok = dialogButton(parent, QStringLiteral("IDEXIT"),
                      QCoreApplication::translate("DialogParts", "&Ok"));
    exit = dialogButton(parent, QStringLiteral("IDCANCEL"),
                        QCoreApplication::translate("DialogParts", "E&xit"));
    ok->setDefault(true);
    auto *column = new QVBoxLayout;
    column->addWidget(ok);
    column->addWidget(exit);
    column->addStretch();
    return column;
}

QFrame *dividingLine(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Checks one button and relies on the pair being exclusive to clear the other.
void chooseOption(QRadioButton *one, QRadioButton *zero, quint8 setting) {
    (setting != 0 ? one : zero)->setChecked(true);
}

// A stored 5 checks `one` and so reads back as 1.
quint8 chosenOption(const QRadioButton *one) {
    return one->isChecked() ? 1 : 0;
}
