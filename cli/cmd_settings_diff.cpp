// SPDX-License-Identifier: GPL-3.0-or-later
// settings diff: what the meter holds against a ".740" file, such as a fleet standard.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "meter_steps.h"
#include "settings_compare.h"
#include "settings_view.h"
#include "setup_codec.h"

#include <QJsonArray>

namespace {
// Compares two setup records, one from a file and one from the meter, and reports each differing
// setting as text and JSON. The file is loaded first and copied out of the run's definitions,
// because retrieving the meter's settings uses the same place. The names given with --ignore are
// checked by checkSettingsDiffArguments, and settingsDiff relies on that check when it turns them
// into field keys. The exit status tells whether a difference was left.
const QString Ignore = QStringLiteral("ignore");

// Returns the complaint about the first unknown name, or an empty string when every name is known
// or none was given.
QString checkSettingsDiffArguments(const ParsedOptions &options) {
    for (const QString &name : options.values.value(Ignore))
        if (!settingsFieldKey(name))
            return QStringLiteral("no setting is called '%1'").arg(name);
    return {};
}

int settingsDiff(CliRun &run, const ParsedOptions &options) {
    if (!loadSettingsFile(run, options.positional.constFirst(), FileChecks::Report))
        return ExitFileOrData;
    // A copy, not a reference: the retrieval on the next line replaces the record in the run's
    // definitions.
    const SetupRecord file = run.defs().Setup;
    const auto read = retrieveSettings(run);
    if (!read)
        return ExitNoAnswer;
    // The block as the meter holds it, unrepaired.
    SetupRecord meter = file;
    // The block is laid over a copy of the file's record, so whatever the block does not carry is
    // equal on both sides and is not reported as a difference.
    applySettingsBlock(meter, read->block);

    QStringList ignored;
    // Dereferenced without a test, which holds as long as checkSettingsDiffArguments has accepted
    // the same names.
    for (const QString &name : options.values.value(Ignore))
        ignored.append(*settingsFieldKey(name));
    // The meter goes in first, so `first` is its value and `second` the file's in the rows below:
    // a line might read "Peak Alarm: meter 0050, file 0100".
    const QList<SettingsDifference> differences = settingsDifferences(meter, file, ignored);
    QJsonArray fields;
    for (const SettingsDifference &difference : differences) {
        run.out().text(QStringLiteral("%1: meter %2, file %3")
                           .arg(difference.name, difference.first, difference.second));
        fields.append(QJsonObject{{QStringLiteral("name"), difference.name},
                                  {QStringLiteral("meter"), difference.first},
                                  {QStringLiteral("file"), difference.second}});
    }
    run.out().document().insert(QStringLiteral("differences"), fields);
    // Written in either case, so a script can read the outcome from the JSON without the exit
    // status.
    run.out().document().insert(QStringLiteral("differ"), !differences.isEmpty());
    return differences.isEmpty() ? ExitDone : ExitDiffers;
}

const CliCommandRegistration settingsDiffCommand{{
    .words = {QStringLiteral("settings"), QStringLiteral("diff")},
    .synopsis = QStringLiteral("FILE.740 [--ignore FIELD...]"),
    .summary = QStringLiteral("Compare the meter's settings with a file (status 1: they differ)."),
    .description = QStringLiteral(
        "Prints each setting that differs, by the dialogs' names, as the meter holds\n"
        "it (unrepaired) and as the file holds it. A fleet standard usually leaves\n"
        "out the meter's own identifiers: --ignore \"Instrument ID\" --ignore \"User ID\"."),
    .options = {{{Ignore},
                 QStringLiteral("FIELD"),
                 QStringLiteral("Leave this setting out of the comparison (may be repeated)."),
                 true}},
    .minArguments = 1,
    .maxArguments = 1,
    .run = settingsDiff,
    .check = checkSettingsDiffArguments,
}};
} // namespace
