// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_print.h"

#include "cli_output.h"
#include "settings_view.h"

#include <QJsonArray>

void printSettings(CliOutput &out, const SetupRecord &setup) {
    QJsonArray fields;
    for (const SettingsFieldView &field : settingsFieldViews(setup)) {
        out.text(field.name + QStringLiteral(": ") + field.shown);
        fields.append(QJsonObject{{QStringLiteral("name"), field.name},
                                  {QStringLiteral("record"), field.record},
                                  {QStringLiteral("value"), field.shown}});
    }
    out.document().insert(QStringLiteral("fields"), fields);
}
