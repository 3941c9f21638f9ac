// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "procedure_result.h"
#include "setupdef.h"

#include <QString>
#include <QStringList>

// Settings files (".740") as the File menu loads and saves them, on a path
// already chosen. `words` is the status line's text when done, the problem
// otherwise.

struct SettingsFileRead : ProcedureResult {
    SetupRecord setup; // `current` with the file's record in it, when done
    // What makes it unlike a file QXLink or a 740QX writes
    // (`outside_block_check`): the window asks before it takes `setup`, the
    // command line refuses unless forced.
    QStringList problems;
};

// Reads the file as it stands, without validation, into a copy of
// `current` (a file of just the block keeps its dilution switch). A file that
// cannot be read or is too short gives nothing.
SettingsFileRead readSettingsFrom(const QString &path, const SetupRecord &current);

// Saves Setup. A failed save leaves any earlier file as it was.
ProcedureResult saveSettingsAs(const QString &path, const SetupRecord &setup);
