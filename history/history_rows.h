// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_reads.h"
#include "settings_snapshot.h"

#include <QStringList>

// The texts the History window's tables show, one list per row.

// Times are the PC's local time with its zone: "2026-12-15 09:03:00 CET".

// "Instrument ID", "Last seen", "Events".
QStringList instrumentRow(const InstrumentSummary &instrument);
// "Time", "Event", "OS user", "User ID", "Port", "Speed", "Details".
QStringList timelineRow(const RecordEvent &event);
// "Setting"; "Changed": "changed", "wire form changed" (the dialog shows the
// same) or nothing; "Older", "Newer", "Older wire form", "Newer wire form".
QStringList comparedRow(const SettingsFieldChange &change);
// The settings a comparison lists: every one, or those that differ.
QList<SettingsFieldChange> listedChanges(const QList<SettingsFieldChange> &changes,
                                         bool changedOnly);
// A meter's identifier as the program shows its bytes (one character per byte).
QString idText(const QByteArray &id);
// Whether an event carries a block the program can load back.
bool isLoadable(const RecordEvent &event);
bool isSettingsSnapshot(const RecordEvent &event);
