// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"

#include <QByteArray>
#include <QList>

// Events as CSV (RFC 4180: CRLF line ends, fields quoted where needed), UTF-8,
// with a header line. Settings and RF table blocks are written in hex; a log
// and the clock texts as text, one character per byte.
QByteArray eventsToCsv(const QList<RecordEvent> &events);
// The same in parts, for a history written page by page: the header line, and
// the lines of some events.
QByteArray csvHeaderLine();
QByteArray csvLines(const QList<RecordEvent> &events);
