// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_print.h"

#include "cli_output.h"
#include "shown_settings.h"

#include <QJsonArray>

// Builds the text lines and the JSON array in one pass over the shown settings, so both hold the
// same values in the same order, and inserts the array once it is complete.
void printSettings(CliOutput &out, const SetupRecord &setup) {
    QJsonArray fields;
    for (const ShownSetting &setting : shownSettings(setup)) {
        out.text(setting.name + QStringLiteral(": ") + setting.value);
        fields.append(QJsonObject{{QStringLiteral("name"), setting.name},
                                  {QStringLiteral("record"), setting.key},
                                  {QStringLiteral("value"), setting.value}});
    }
    out.document().insert(QStringLiteral("fields"), fields);
}
