// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shown_settings.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The settings of a stored 113-byte settings block as the dialogs show them
// (`shownSettings`); empty for any other size.
QList<ShownSetting> settingsBlockFields(QByteArrayView block);

// One setting of two blocks side by side.
struct SettingsFieldChange {
    QString key;  // "PeakAlarm"
    QString name; // "Peak Alarm"
    QString before;
    QString after;
    QString beforeWire;
    QString afterWire;
    bool differs = false;      // any of the setting's bytes
    bool valueDiffers = false; // what its dialog shows
};

// Two settings blocks side by side, setting by setting; empty unless both
// are 113 bytes.
QList<SettingsFieldChange> diffSettingsBlocks(QByteArrayView before, QByteArrayView after);
