// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "procedure_result.h"
#include "setup_record.h"

#include <QString>
#include <QStringList>

// ".RFT" files as the table editor reads and writes them, on a path already
// chosen. `words` is the problem, for the user, when not done.

struct RFTableFileRead : ProcedureResult {
    RFTableArray table; // when done
    // What makes it unlike a table QXLink or a 740QX writes
    // (`outside_block_check`): the editor asks before it takes it, the
    // command line refuses unless forced.
    QStringList problems;
};

// The table at the start of the file; a file that cannot be read or is
// shorter than a table gives none.
RFTableFileRead loadRFTableFrom(const QString &path);

// Writes `table`. A failed save leaves any earlier file as it was.
ProcedureResult saveRFTableAs(const QString &path, const RFTableArray &table);
