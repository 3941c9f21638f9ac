// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rf_editor_state.h"
#include "setupdef.h"
#include "user_prompts.h"

#include <QDialog>

class MaskedEdit;
class QComboBox;
class QPushButton;

// "Table": the modal editor of the response factor table. It works on
// RFTableEdit, a copy of RFTable made at opening, and hands the copy back on
// "&Ok" only. Tables are kept in ".RFT" files.
class Res_form : public QDialog {
    Q_OBJECT
public:
    Res_form(Setupdef &defs, RFEditorState &state, UserPrompts &prompts, QWidget *parent = nullptr);
    ~Res_form() override;

signals:
    // A ".RFT" file was read into the editor's copy, or written from it.
    void tableFileLoaded(const QString &path);
    void tableFileSaved(const QString &path);

private:
    void buildControls();
    void connectControls();
    void fillList();
    void selectEntry(int index);
    void showEntry(int index);
    void fieldGotFocus(MaskedEdit *field);
    void fieldChanged(MaskedEdit *field);
    void fieldLostFocus(MaskedEdit *field);
    void loadTable();
    void saveTable();
    void keepTable();
    void tell(const QString &text, UserPrompts::Icon icon);

    Setupdef &m_defs;
    RFEditorState &m_state;
    UserPrompts &m_prompts;
    QComboBox *m_list = nullptr;
    MaskedEdit *m_name = nullptr;
    MaskedEdit *m_factor = nullptr;
    QPushButton *m_load = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_exit = nullptr;
};
