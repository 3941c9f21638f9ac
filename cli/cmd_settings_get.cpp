// SPDX-License-Identifier: GPL-3.0-or-later
// settings get: the meter's settings as the dialogs show them, or saved as a ".740".
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "meter_steps.h"
#include "settings_print.h"

#include <QJsonArray>

namespace {
// Retrieves the settings, prints them from the run's shared definitions and saves them when -o is
// given. The printed record is the one retrieval left there, after repair, while disagreements
// found in the block are reported apart from it. A failed retrieval ends the command before
// anything is printed.
int settingsGet(CliRun &run, const ParsedOptions &options) {
    const auto read = retrieveSettings(run);
    if (!read)
        return ExitNoAnswer;
    if (!read->disagreements.isEmpty())
        run.out().document().insert(QStringLiteral("disagreements"),
                                    QJsonArray::fromStringList(read->disagreements));
    // Printed before the file is touched, so a save that fails still leaves the settings on the
    // output.
    printSettings(run.out(), run.defs().Setup);
    if (options.isSet(QStringLiteral("o"))) {
        // Asked for by "o", the first name in the option's rule, also when the user typed
        // --output.
        const QString path = options.value(QStringLiteral("o"));
        if (!saveSettingsFile(run, path))
            return ExitFileOrData;
        run.out().document().insert(QStringLiteral("file"), path);
    }
    return ExitDone;
}

const CliCommandRegistration settingsGetCommand{{
    .words = {QStringLiteral("settings"), QStringLiteral("get")},
    .synopsis = QStringLiteral("[-o FILE.740]"),
    .summary = QStringLiteral("Retrieve the settings and print them by the dialogs' names."),
    .description =
        QStringLiteral("Values out of range are repaired as after the window's Retrieve; the\n"
                       "status words name values whose two copies in the block disagree."),
    .options = {{{QStringLiteral("o"), QStringLiteral("output")},
                 QStringLiteral("FILE.740"),
                 QStringLiteral("Also save the settings as a .740 file.")}},
    .run = settingsGet,
}};
} // namespace
