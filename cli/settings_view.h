// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QString>
#include <optional>

// Settings named and written as the dialogs show them (settings/shown_settings).

// The record's name ("PeakAlarm") of the setting called `name`, which may be
// the dialog's caption or the record's name in any letter case, blanks and
// punctuation aside ("peak alarm", "PeakAlarm"); nothing for a name no
// dialog shows.
std::optional<QString> settingsFieldKey(const QString &name);

// Sets the setting called `name` (as above) to `value` written as its dialog
// shows it: one of its two choices ("On", "European", "10.6"), or a text the
// dialog would show as it stands ("0050", "01:30", letters and digits for an
// ID), with its number's wire form. Nothing when done, else why not; then the
// record is unchanged.
std::optional<QString> setSettingsField(SetupRecord &setup, const QString &name,
                                        const QString &value);
