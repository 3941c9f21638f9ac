// SPDX-License-Identifier: GPL-3.0-or-later
#include "res_form.h"

#include "masked_edit.h"
#include "rf_list_line.h"
#include "rf_table_codec.h"
#include "rf_table_files.h"
#include "window_placement.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

// The three references are kept, so their objects must outlive the dialog. The signals are
// connected before the first entry is selected, because that selection fills the fields through
// `showEntry()`.
Res_form::Res_form(Setupdef &defs, RFEditorState &state, UserPrompts &prompts, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()), m_defs(defs), m_state(state), m_prompts(prompts) {
    setObjectName(QStringLiteral("Res_form"));
    setWindowTitle(tr("Table"));
    setModal(true);
    buildControls();
    connectControls();

    // The state outlives the dialog, and the destructor cuts the focus handlers, so a field
    // focused at the last closing may have left this true.
    m_state.EditActive = false;
    m_defs.RFTableEdit = m_defs.RFTable;
    centreOnScreen(*this);
    fillList();
    selectEntry(m_state.LastIndex);
}

// A field that has the focus loses it only when QWidget's destructor deletes
// it, after this dialog's own part is gone: its handlers must not run then.
Res_form::~Res_form() {
    for (MaskedEdit *field : {m_name, m_factor})
        disconnect(field, nullptr, this, nullptr);
}

void Res_form::connectControls() {
    connect(m_list, &QComboBox::currentIndexChanged, this, &Res_form::showEntry);
    for (MaskedEdit *field : {m_name, m_factor}) {
        // Passing `this` as the context ties these lambdas to the dialog; the destructor's
        // `disconnect` finds them by it.
        connect(field, &MaskedEdit::gotFocus, this, [this, field] { fieldGotFocus(field); });
        connect(field, &QLineEdit::textChanged, this, [this, field] { fieldChanged(field); });
        connect(field, &MaskedEdit::lostFocus, this, [this, field] { fieldLostFocus(field); });
    }
    connect(m_load, &QPushButton::clicked, this, &Res_form::loadTable);
    connect(m_save, &QPushButton::clicked, this, &Res_form::saveTable);
    connect(m_ok, &QPushButton::clicked, this, &Res_form::keepTable);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
}

// Quietly: the selection handling runs once the lines are all there.
void Res_form::fillList() {
    // Adding the first line to an empty list makes it current. Unblocked, that would run
    // `showEntry(0)` and overwrite `LastIndex` before the constructor has used it.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const RFEntry &entry : m_defs.RFTableEdit)
        m_list->addItem(rfListLine(entry));
}

// Setting the index the list already has raises no signal; show the entry anyway.
void Res_form::selectEntry(int index) {
    if (m_list->currentIndex() == index)
        showEntry(index);
    else
        m_list->setCurrentIndex(index);
}

void Res_form::showEntry(int index) {
    // A combo box reports -1 when it has no current line.
    if (index < 0)
        return;
    const RFEntry &entry = m_defs.RFTableEdit[index];
    m_name->showText(entry.Name.text());
    m_factor->showText(entry.Value.text());
    m_state.LastIndex = qint16(index);
    // Entry 0 is the meter's default entry: its factor may change, its name not.
    m_name->setEnabled(index != 0);
}

void Res_form::fieldGotFocus(MaskedEdit *field) {
    m_state.EditActive = true;
    m_state.EditBefore = field->displayText(); // prompts keep the unfilled positions
    m_state.EditChanged = false;
}

// Text put in while no field has the focus, as when `showEntry()` fills the fields at opening, is
// not an edit and must not be written back to the table.
void Res_form::fieldChanged(MaskedEdit *field) {
    if (!m_state.EditActive)
        return;
    m_state.EditChanged = true;
    const int index = m_list->currentIndex();
    // A reference into the working copy: each keystroke changes `RFTableEdit` at once, while
    // `RFTable` waits for `keepTable()`.
    RFEntry &entry = m_defs.RFTableEdit[index];
    if (field == m_name)
        entry.Name.assign(field->blankFilled());
    else
        setRFValue(entry, field->blankFilled());
    // Changing a line's text leaves the current index alone, so `showEntry()` does not run and
    // refill the field being typed in.
    m_list->setItemText(index, rfListLine(entry));
}

void Res_form::fieldLostFocus(MaskedEdit *field) {
    // Cleared first, so that the `setText` below is not taken for an edit by `fieldChanged()`.
    m_state.EditActive = false;
    if (!m_state.EditChanged)
        field->setText(m_state.EditBefore);
}

void Res_form::loadTable() {
    const std::optional<ChosenRFTable> chosen = loadRFTableFile(m_prompts, m_defs.MsgAnswer);
    // No table was chosen or read: the working copy and the list stay as they are.
    if (!chosen)
        return;
    m_defs.RFTableEdit = chosen->table;
    fillList();
    selectEntry(0);
    emit tableFileLoaded(chosen->path);
    tell(tr(" %1 loaded successfully.").arg(chosen->path), UserPrompts::Icon::None);
}

void Res_form::saveTable() {
    // Writes the working copy, including edits that have not been confirmed with Ok.
    const std::optional<QString> path =
        saveRFTableFile(m_prompts, m_defs.RFTableEdit, m_defs.MsgAnswer);
    if (!path)
        return;
    emit tableFileSaved(*path);
    tell(tr(" File saved as %1.").arg(*path), UserPrompts::Icon::None);
}

void Res_form::keepTable() {
    // Copied before `accept()`, so whoever acts on the dialog's result finds the new table in
    // place.
    m_defs.RFTable = m_defs.RFTableEdit;
    accept();
}

void Res_form::tell(const QString &text, UserPrompts::Icon icon) {
    m_defs.MsgAnswer = m_prompts.message(text, icon, UserPrompts::Buttons::Ok);
}
