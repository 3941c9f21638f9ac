// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Reading 32 MB of log text of one shape, the reading alone (no view):
// `parse_32mb_unread_s` (every line one the parser does not understand) and
// `parse_32mb_short_s` (every line a short reading), wall time, each with its
// `_cpu_s` (CPU time of this thread: the machine may be busy) and `_mb` (the
// resident memory it added at its peak).
QJsonObject logParseFigures();
