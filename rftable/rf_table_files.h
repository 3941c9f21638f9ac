// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rf_table_file_procedures.h"
#include "setup_record.h"
#include "user_prompts.h"

#include <QString>
#include <optional>

// ".RFT" files the user chooses: the editor's, and the table saved on Exit.
// A problem is told in a message box, whose answer goes to `msgAnswer`.

struct ChosenRFTable {
    QString path;
    RFTableArray table;
};

// Asks for a file and reads it (loadRFTableFrom). Nothing when the user
// cancelled or the file could not be read.
std::optional<ChosenRFTable> loadRFTableFile(UserPrompts &prompts, qint16 &msgAnswer);

// Asks for a name and writes `table` there (saveRFTableAs). Returns the path
// written; nothing when cancelled or failed.
std::optional<QString> saveRFTableFile(UserPrompts &prompts, const RFTableArray &table,
                                       qint16 &msgAnswer);
