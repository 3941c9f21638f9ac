// SPDX-License-Identifier: GPL-3.0-or-later
// settings put: a ".740" file to the meter, or named settings changed in what
// the meter holds; either way read back and compared.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "meter_steps.h"
#include "settings_compare.h"
#include "settings_view.h"
#include "setup_codec.h"

#include <QJsonArray>

namespace {
// Changes the meter's settings in one of two ways: from a file, or by editing named fields in what
// the meter holds now. settingsPut picks the way, and both end in transmitAndCompare, which puts
// the record into the run's definitions, transmits it and retrieves the settings again.
// checkSettingsPutArguments has to accept the arguments first, since the later steps take the
// choice and the form of each change for granted.
const QString Only = QStringLiteral("only");
// Like Only, defined above the registration that copies it, as the globals of a file are
// initialized in order.
const QString Force = QStringLiteral("force");

// One parsed --only argument. Both parts are kept as typed; setSettingsField judges whether they
// name a setting and fit it.
struct Change {
    QString name;
    QString value;
};

// "FIELD=VALUE"; the value may be empty (an ID of blanks) but the name may not.
std::optional<Change> changeOf(const QString &text) {
    // Splits at the first equals sign, so later ones belong to the value: "A=B=C" gives name "A"
    // and value "B=C", and "User ID=" gives an empty value. An index of -1 means no sign and 0 an
    // empty name; both are refused.
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0)
        return std::nullopt;
    return Change{text.left(eq), text.mid(eq + 1)};
}

QString checkSettingsPutArguments(const ParsedOptions &options) {
    const bool file = !options.positional.isEmpty();
    // Equal means both were given or neither was, and each of these is an error. After this test
    // exactly one of the two is present.
    if (file == options.isSet(Only))
        return QStringLiteral("settings put: give either FILE.740 or --only FIELD=VALUE");
    if (options.isSet(Force) && !file)
        return QStringLiteral("settings put: --force goes with FILE.740");
    // The changes are tried on a throwaway record, so a wrong name or value is found without
    // asking the meter. They are applied in the order given, as putChanges does later.
    SetupRecord scratch;
    for (const QString &text : options.values.value(Only)) {
        const std::optional<Change> change = changeOf(text);
        if (!change)
            return QStringLiteral("--only takes FIELD=VALUE, not '%1'").arg(text);
        if (const auto problem = setSettingsField(scratch, change->name, change->value))
            return *problem;
    }
    return {};
}

// Sends `wanted`, reads the settings back and compares them field by field.
int transmitAndCompare(CliRun &run, const SetupRecord &wanted) {
    // transmitSettings is given no record and sends what the run's definitions hold, so this must
    // come first.
    run.defs().Setup = wanted;
    if (!transmitSettings(run))
        return ExitNoAnswer;
    const auto back = retrieveSettings(run);
    if (!back)
        return ExitNoAnswer;
    const QStringList notTaken = blockFieldDifferences(encodeSettingsBlock(wanted), back->block);
    if (!notTaken.isEmpty()) {
        // The names go into the document as an array and into the message as text. The status is
        // ExitNoAnswer although the meter did answer, so the list is what tells this case from a
        // lost link.
        run.out().document().insert(QStringLiteral("notTaken"),
                                    QJsonArray::fromStringList(notTaken));
        return run.fail(ExitNoAnswer,
                        QStringLiteral("The 740QX does not hold what was transmitted: %1.")
                            .arg(notTaken.join(QStringLiteral(", "))));
    }
    return ExitDone;
}

// The checks mode decides what the loader does with a file that fails its checks; if loading
// fails, nothing is transmitted.
int putFile(CliRun &run, const QString &path, FileChecks checks) {
    if (!loadSettingsFile(run, path, checks))
        return ExitFileOrData;
    run.out().document().insert(QStringLiteral("file"), path);
    return transmitAndCompare(run, run.defs().Setup);
}

// The change is made to the block as the meter sent it, unrepaired, so that
// no other field changes.
int putChanges(CliRun &run, const QStringList &changes) {
    const auto read = retrieveSettings(run);
    if (!read)
        return ExitNoAnswer;
    // Starts from the retrieved record and lays the raw block over it, which brings back the
    // values that the retrieval had repaired.
    SetupRecord before = run.defs().Setup;
    applySettingsBlock(before, read->block);
    // `before` stays untouched so that the two can be compared below.
    SetupRecord wanted = before;
    for (const QString &text : changes) {
        // Neither the missing change nor a refused value is handled here:
        // checkSettingsPutArguments has already run the same texts through both calls.
        const Change change = *changeOf(text);
        setSettingsField(wanted, change.name, change.value);
    }
    QJsonArray changed;
    // Lists real changes, not requests: asking for 0050 where the meter already holds 0050 adds no
    // row. The block is transmitted all the same, even if "changed" stays empty.
    for (const SettingsDifference &difference : settingsDifferences(before, wanted)) {
        run.out().text(QStringLiteral("%1: %2 -> %3")
                           .arg(difference.name, difference.first, difference.second));
        changed.append(QJsonObject{{QStringLiteral("name"), difference.name},
                                   {QStringLiteral("before"), difference.first},
                                   {QStringLiteral("after"), difference.second}});
    }
    // Inserted before the transmission, so it tells what was to be changed and not what the meter
    // took.
    run.out().document().insert(QStringLiteral("changed"), changed);
    return transmitAndCompare(run, wanted);
}

int settingsPut(CliRun &run, const ParsedOptions &options) {
    if (!options.positional.isEmpty())
        return putFile(run, options.positional.constFirst(),
                       options.isSet(Force) ? FileChecks::Force : FileChecks::Refuse);
    return putChanges(run, options.values.value(Only));
}

// There is no minimum of positional arguments, because --only goes without a file; the check
// function sees to it that one of the two is there.
const CliCommandRegistration settingsPutCommand{{
    .words = {QStringLiteral("settings"), QStringLiteral("put")},
    .synopsis = QStringLiteral("FILE.740 | --only FIELD=VALUE..."),
    .summary = QStringLiteral("Transmit a .740 file or change named settings; read back."),
    .description = QStringLiteral(
        "With --only the meter's settings are retrieved, the named ones changed, the\n"
        "block transmitted and retrieved again. FIELD is a dialog's name or the\n"
        "record's (\"Peak Alarm\", PeakAlarm); VALUE is written as the dialog shows\n"
        "it: On or Off and the other options' captions, 0050 for an alarm, 01:30\n"
        "for the log interval, 1:30 for the average time, letters and digits for an\n"
        "ID. A setting the meter does not hold afterwards is an error."),
    .options = {{{Only},
                 QStringLiteral("FIELD=VALUE"),
                 QStringLiteral("Change this setting only (may be given more than once)."),
                 true},
                {{Force},
                 {},
                 QStringLiteral("Send a file that fails its checks (a value that disagrees with\n"
                                "its text, a field no dialog takes) all the same.")}},
    .maxArguments = 1,
    .run = settingsPut,
    .check = checkSettingsPutArguments,
}};
} // namespace
