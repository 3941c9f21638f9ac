// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QString>
#include <optional>

// RF table files (".RFT"): one RF table block, 460 bytes, nothing else. They
// are written as the encoded block through the whole-file save.

// The table at the start of the file; bytes after the block are ignored. A file
// that cannot be read or is shorter than a block gives nothing, and `problem`
// says why in a sentence for the user.
std::optional<RFTableArray> readRFTableFile(const QString &path, QString &problem);
