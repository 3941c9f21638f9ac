// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QString>

// An RF entry's line in the editor's list: Name (12), two blanks, Value (5).
// Control bytes show as blanks.
QString rfListLine(const RFEntry &entry);
