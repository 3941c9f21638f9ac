// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory_line.h"
#include "scripted_prompts.h"
#include "setupdef.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// The program's side of a dialog: the shared settings, the scripted message
// boxes and the link to an in-memory meter, whose time is counted in passes.
struct Program : MemoryLine {
    ScriptedPrompts prompts;
    Setupdef defs;

    explicit Program(const Setupdef &settings = Setupdef()) : defs(settings) {}
};

// A control of `dialog` by its name; fails the test when there is none.
template <typename Control> Control *control(QWidget *dialog, const char *name) {
    auto *found = dialog->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline void click(QWidget *dialog, const char *button) {
    QTest::mouseClick(control<QAbstractButton>(dialog, button), Qt::LeftButton);
}

inline bool isChosen(QWidget *dialog, const char *option) {
    return control<QRadioButton>(dialog, option)->isChecked();
}

inline QString shown(QWidget *dialog, const char *field) {
    return control<QLineEdit>(dialog, field)->displayText();
}

inline QString caption(QWidget *dialog, const char *label) {
    return control<QLabel>(dialog, label)->text();
}

// Enters the field as Tab would, which selects its whole text, and types.
inline void typeInto(QWidget *dialog, const char *field, const QString &keys) {
    QLineEdit *edit = control<QLineEdit>(dialog, field);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &focusIn);
    QTest::keyClicks(edit, keys);
}

// Enters the field and deletes its whole text, leaving every position unfilled.
inline void clearField(QWidget *dialog, const char *field) {
    QLineEdit *edit = control<QLineEdit>(dialog, field);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &focusIn);
    QTest::keyClick(edit, Qt::Key_Delete);
}
