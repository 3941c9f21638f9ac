// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_files.h"

#include "default_setup.h"
#include "setup_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Runs the File menu's load, save and reset through the user prompts, working directly on the
// shared Setupdef. Loading and saving take the same path: the file dialog, the remembered name,
// the absolute path, then the file itself. Success goes to the status line, while a failure opens
// a warning box whose answer lands in MsgAnswer. A cancelled file dialog ends the call before
// anything has changed.
const QString SuffixName = QStringLiteral("740");

void reportFileProblem(UserPrompts &prompts, Setupdef &defs, const QString &text) {
    defs.MsgAnswer = prompts.message(text, UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
}

QString loadProblem(const QString &path, const QString &reason) {
    // Both places are filled by one arg call, so a path that itself contains "%2" is not filled in
    // a second time with the reason.
    return QCoreApplication::translate("SettingsFiles",
                                       "The settings file %1 could not be loaded: %2. "
                                       "The current settings are unchanged.")
        .arg(path, reason);
}
} // namespace

void Restore_Default_Settings(UserPrompts &prompts, const SettingsStore &store, Setupdef &defs) {
    defs.MsgAnswer = prompts.message(
        QCoreApplication::translate("SettingsFiles",
                                    "This will reset the current settings to the default values."),
        UserPrompts::Icon::Warning, UserPrompts::Buttons::OkCancel);
    // MsgAnswer takes the answer either way, but any answer other than OK leaves the settings
    // alone.
    if (defs.MsgAnswer == UserPrompts::AnswerOk)
        Fill_Default_Setup(store, defs);
}

bool Load_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs,
                   QString &lastFileName) {
    const auto request = UserPrompts::FileRequest::toOpen(
        QCoreApplication::translate("SettingsFiles", "Load 740QX settings"), SuffixName,
        QCoreApplication::translate("SettingsFiles", "740QX Settings|*.740|"), lastFileName);
    const QString chosen = prompts.openFileName(request);
    if (chosen.isEmpty())
        return false;
    // The name is remembered before the file is read, so a file that then fails to load is still
    // the one the next open dialog is given.
    lastFileName = chosen;
    const QString path = QFileInfo(chosen).absoluteFilePath();

    const auto contents = readSetupFile(path);
    if (const auto *problem = std::get_if<QString>(&contents)) {
        reportFileProblem(prompts, defs, loadProblem(path, *problem));
        return false;
    }
    // Setup is first touched here, after the read has yielded bytes, which is why the failure
    // return above can promise unchanged settings.
    applySetupFile(defs.Setup, std::get<QByteArray>(contents));
    host.Show_Status(
        QCoreApplication::translate("SettingsFiles", " %1 loaded successfully.").arg(path));
    return true;
}

bool Save_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs,
                   QString &lastFileName) {
    // Unlike the open request, this one is not given the last file name; the name chosen here is
    // still remembered for the next load.
    const auto request = UserPrompts::FileRequest::toSave(
        QCoreApplication::translate("SettingsFiles", "Save 740QX settings"), SuffixName,
        QCoreApplication::translate("SettingsFiles", "740QX Setup|*.740|"));
    const QString chosen = prompts.saveFileName(request);
    if (chosen.isEmpty())
        return false;
    lastFileName = chosen;
    const QString path = QFileInfo(chosen).absoluteFilePath();

    const auto problem = writeSetupFile(path, defs.Setup);
    // A value here is the text of what went wrong; an empty optional means the file was written.
    if (problem) {
        reportFileProblem(prompts, defs,
                          QCoreApplication::translate("SettingsFiles",
                                                      "The settings could not be saved as %1: %2. "
                                                      "Any earlier file of that name is unchanged.")
                              .arg(path, *problem));
        return false;
    }
    host.Show_Status(QCoreApplication::translate("SettingsFiles", "File saved as %1").arg(path));
    return true;
}
