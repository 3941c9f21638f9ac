// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One field of a CSV row (RFC 4180): quoted, with its quotes doubled, when it
// holds a comma, a quote or a line end.
//
// Instrument and user IDs, paths and log text come from outside; a spreadsheet
// would run a field that starts like a formula ("=", "+", "-", "@", a tab or a
// CR), so such a field gets a leading apostrophe and is shown as the text it is.
QString csvField(const QString &text);
