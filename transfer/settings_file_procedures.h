// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "procedure_result.h"
#include "setupdef.h"

#include <QString>

// Settings files (".740") as the File menu loads and saves them, on a path
// already chosen. `words` is the status line's text when done, the problem
// otherwise.

// Loads the file into Setup as it stands, without validation. A file that
// cannot be read or is too short changes nothing.
ProcedureResult loadSettingsFrom(const QString &path, Setupdef &defs);

// Saves Setup. A failed save leaves any earlier file as it was.
ProcedureResult saveSettingsAs(const QString &path, const SetupRecord &setup);
