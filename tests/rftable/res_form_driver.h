// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "res_form.h"
#include "rf_fixture.h"
#include "rf_table_codec.h"
#include "scripted_prompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// The program's side of the editor: the shared table, the editor's variables
// kept between openings, and the scripted message boxes and file dialogs.
struct Program {
    Setupdef defs;
    RFEditorState state;
    ScriptedPrompts prompts;

    Program() { defs.RFTable = decodeRFTable(distinctBlock()); }
};

// The editor, shown, with its controls found by name. Wait for active() before
// moving the focus: focus events reach only the active window.
struct Editor {
    std::unique_ptr<Res_form> form;
    QComboBox *list;
    QLineEdit *name;
    QLineEdit *factor;

    explicit Editor(Program &program)
        : form(std::make_unique<Res_form>(program.defs, program.state, program.prompts)) {
        list = form->findChild<QComboBox *>(QStringLiteral("IDLIST"));
        name = form->findChild<QLineEdit *>(QStringLiteral("IDNAME"));
        factor = form->findChild<QLineEdit *>(QStringLiteral("IDFACTOR"));
        form->show();
    }
    bool active() { return QTest::qWaitForWindowActive(form.get()); }
    void click(const char *button) {
        QTest::mouseClick(form->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    // Enters the field as Tab would, types, and leaves it with Tab.
    void type(QLineEdit *field, const QString &keys) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

inline QString line(const RFEntry &entry) {
    return QString::fromLatin1(entry.Name.text() + "  " + entry.Value.text());
}
