// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run_series.h"

#include <QByteArray>
#include <QDateTime>

// The run window's readings for a spreadsheet (RFC 4180): a header row, then
// each reading with the PC's local date and time of its poll in ISO 8601 with
// the offset from UTC, and the value with a decimal point whatever the PC's
// language. Lines end in CR LF.
QByteArray runCsvText(const RunSeries &series);

// Its header row, and the row of one reading, each with its line end: the
// command line's `poll` prints them as the readings come.
QByteArray runCsvHeader();
QByteArray runCsvRow(const QDateTime &polledAt, float reading);
