// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_files.h"

#include "default_setup.h"
#include "load_anyway.h"
#include "settings_file_procedures.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Puts the user's choices around resetting, loading and saving the settings in Setupdef. Loading
// and saving ask for a name, return false without a message if none comes back, remember the name,
// then do the file work and pass its result to showOutcome, whose return value becomes their own.
// Setup is replaced by a load only once the read is done and loadAnyway has returned true, and a
// reset needs the OK answer.
const QString SuffixName = QStringLiteral("740");

// The outcome on the status line, a problem in a message box.
bool showOutcome(const ProcedureResult &result, UserPrompts &prompts, TransferHost &host,
                 Setupdef &defs) {
    if (result.done)
        host.Show_Status(result.words);
    else
        defs.MsgAnswer =
            prompts.message(result.words, UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
    return result.done;
}
} // namespace

void Restore_Default_Settings(UserPrompts &prompts, const SettingsStore &store, Setupdef &defs) {
    defs.MsgAnswer = prompts.message(
        QCoreApplication::translate("SettingsFiles",
                                    "This will reset the current settings to the default values."),
        UserPrompts::Icon::Warning, UserPrompts::Buttons::OkCancel);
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
    // The name is remembered before the file is read, so a failed or declined load still changes
    // what the next open dialog is given.
    lastFileName = chosen;
    const SettingsFileRead read = readSettingsFrom(chosen, defs.Setup);
    // A declined load returns here, before Setup is touched and with no outcome shown. A failed
    // read skips the question and goes on to showOutcome, which puts its words in the warning box.
    if (read.done &&
        !loadAnyway(prompts,
                    QCoreApplication::translate("SettingsFiles", "The settings file %1")
                        .arg(QFileInfo(chosen).absoluteFilePath()),
                    read.problems))
        return false;
    if (read.done)
        defs.Setup = read.setup;
    return showOutcome(read, prompts, host, defs);
}

bool Save_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs,
                   QString &lastFileName) {
    // Unlike toOpen above, this request is given no remembered name, yet the name chosen here
    // still replaces lastFileName.
    const auto request = UserPrompts::FileRequest::toSave(
        QCoreApplication::translate("SettingsFiles", "Save 740QX settings"), SuffixName,
        QCoreApplication::translate("SettingsFiles", "740QX Setup|*.740|"));
    const QString chosen = prompts.saveFileName(request);
    if (chosen.isEmpty())
        return false;
    lastFileName = chosen;
    return showOutcome(saveSettingsAs(chosen, defs.Setup), prompts, host, defs);
}
