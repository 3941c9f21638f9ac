// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QList>
#include <QString>

// One setting as a person meets it in the settings dialogs.
struct ShownSetting {
    QString key;      // the record's and the settings store's name: "PeakAlarm"
    QString name;     // the dialog's caption, in the program's language: "Peak Alarm"
    QString value;    // as the dialog shows it: "0050", "01:00", "On", "10.6"
    QString wireForm; // the field's bytes as the block holds them:
                      // "\"0050\" | A1 | 42 48 00 00 = 50"
    bool operator==(const ShownSetting &) const = default;
};

enum class ShownPart {
    Block,  // the 113 bytes exchanged with the meter
    Record, // the block and the PC's own dilution switch, as settings files hold it
};

// Dialog names and shown values for a settings block: every setting of
// `record` under the caption its dialog gives it, with its value as that
// dialog shows it, dialog by dialog in the main window's order
// (Calibration, Parameters, Setup, Report); the one field no dialog shows,
// the response factor index, last. A text field's separator byte and 4-byte
// value belong to its setting's wire form.
QList<ShownSetting> shownSettings(const SetupRecord &record, ShownPart part = ShownPart::Block);
