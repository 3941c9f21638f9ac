// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_reads.h"
#include "settings_snapshot.h"

#include <QStringList>

// The texts the History window's tables show, one list per row.

// "Instrument ID", "Last seen (UTC)", "Events".
QStringList instrumentRow(const InstrumentSummary &instrument);
// "Time (UTC)", "Event", "OS user", "User ID", "Port", "Speed", "Details".
QStringList timelineRow(const RecordEvent &event);
// A meter's identifier as the program shows its bytes (one character per byte).
QString idText(const QByteArray &id);
// Whether an event carries a block the program can load back.
bool isLoadable(const RecordEvent &event);
bool isSettingsSnapshot(const RecordEvent &event);
