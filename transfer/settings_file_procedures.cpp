// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file_procedures.h"

#include "outside_block_check.h"
#include "setup_file.h"

#include <QCoreApplication>
#include <QFileInfo>

// Loads and saves settings files on a path the caller supplies, and hands the outcome back as a
// value instead of prompting. Both functions make the path absolute first, so the words they
// return name the full location. Loading fills a copy of the caller's settings, so nothing in use
// changes until the caller takes the returned setup.
SettingsFileRead readSettingsFrom(const QString &path, const SetupRecord &current) {
    SettingsFileRead read;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto contents = readSetupFile(absolute);
    if (const auto *problem = std::get_if<QString>(&contents)) {
        read.words = QCoreApplication::translate("SettingsFiles",
                                                 "The settings file %1 could not be loaded: %2. "
                                                 "The current settings are unchanged.")
                         .arg(absolute, *problem);
        return read;
    }
    const QByteArray &bytes = std::get<QByteArray>(contents);
    read.done = true;
    // The copy has to come before the file is applied, since a field the file does not cover keeps
    // the value it has here.
    read.setup = current;
    applySetupFile(read.setup, bytes);
    // The length of the file decides what is checked: SetupRecordBytes bytes or more count as a
    // whole record, one byte fewer as the block alone. Problems found here do not undo the load,
    // `done` stays true.
    read.problems = settingsProblems(
        read.setup, bytes.size() >= SetupRecordBytes ? ShownPart::Record : ShownPart::Block);
    read.words =
        QCoreApplication::translate("SettingsFiles", " %1 loaded successfully.").arg(absolute);
    return read;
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
