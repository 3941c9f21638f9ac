// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"

#include <QByteArray>
#include <QDate>

// The event of a log downloaded, as the data window and the
// command line record it: `stamped` (the PC's user and clock, the loaded
// settings' IDs, port and speed) with the log's text as it came and the count
// of readings it holds as the Readings tab reads them. The log is filed under
// the meter its header names: the settings loaded may be another meter's.
RecordEvent logDownloadedEvent(RecordEvent stamped, const QByteArray &text, QDate today);

// The event's details when the log fell silent before its end mark "#".
QString incompleteLogNote();
