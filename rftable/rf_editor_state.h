// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The editor's variables. The main window keeps them for the whole run, so the
// editor reopens on the entry that was selected when it last closed.
struct RFEditorState {
    bool EditActive = false;  // a field has the focus: its changes reach the table
    QString EditBefore;       // the focused field's text when it got the focus
    bool EditChanged = false; // the focused field's text changed since then
    qint16 LastIndex = 0;     // list index selected last
};
