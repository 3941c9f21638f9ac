// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QList>
#include <QString>
#include <optional>

// The settings as the four dialogs show them: each field under the dialog's
// label for it, its value as the dialog shows it ("On", "0050", "1:30").
struct SettingsFieldView {
    QString name;   // "Peak Alarm"
    QString record; // "PeakAlarm", the record's name for it
    QString shown;
};

// Every setting the dialogs edit, in the dialogs' order.
QList<SettingsFieldView> settingsFieldViews(const SetupRecord &setup);

// The view's name for `name`, which may be the dialog's label or the
// record's name in any letter case ("peak alarm", "PeakAlarm"); nothing for
// a name no dialog shows.
std::optional<QString> settingsFieldName(const QString &name);

// Sets the field named `name` (as above) to `value` given as the dialog shows
// it: one of its two option captions, or a text the dialog's field would take
// ("0050" for "9999", "01:30" for "99:99", letters and digits for an ID), its
// number's wire form with it. Nothing when done, else why not; then the
// record is unchanged.
std::optional<QString> setSettingsField(SetupRecord &setup, const QString &name,
                                        const QString &value);
