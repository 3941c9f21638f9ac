// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file_procedures.h"

#include "setup_file.h"

#include <QCoreApplication>
#include <QFileInfo>

ProcedureResult loadSettingsFrom(const QString &path, Setupdef &defs) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto contents = readSetupFile(absolute);
    if (const auto *problem = std::get_if<QString>(&contents))
        return {false,
                QCoreApplication::translate("SettingsFiles",
                                            "The settings file %1 could not be loaded: %2. "
                                            "The current settings are unchanged.")
                    .arg(absolute, *problem),
                {},
                {}};
    applySetupFile(defs.Setup, std::get<QByteArray>(contents));
    return {true,
            QCoreApplication::translate("SettingsFiles", " %1 loaded successfully.").arg(absolute),
            {},
            {}};
}

ProcedureResult saveSettingsAs(const QString &path, const SetupRecord &setup) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (const auto problem = writeSetupFile(absolute, setup))
        return {false,
                QCoreApplication::translate("SettingsFiles",
                                            "The settings could not be saved as %1: %2. "
                                            "Any earlier file of that name is unchanged.")
                    .arg(absolute, *problem),
                {},
                {}};
    return {true,
            QCoreApplication::translate("SettingsFiles", "File saved as %1").arg(absolute),
            {},
            {}};
}
