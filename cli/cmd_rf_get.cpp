// SPDX-License-Identifier: GPL-3.0-or-later
// rf get: the meter's response factor table, printed or saved as a ".RFT".
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "meter_steps.h"

#include <QJsonArray>

namespace {
// Retrieves the response factor table into the run's shared definitions, prints it from there and,
// with -o, saves it to a file as well. printTable puts each entry out as a text line and as a JSON
// object, under the same index. The retrieval has to succeed before anything is printed, and the
// printing comes before the saving, so a file that cannot be written still leaves the table on the
// output.
void printTable(CliOutput &out, const RFTableArray &table) {
    QJsonArray entries;
    for (int i = 0; i < RFEntryCount; ++i) {
        const QString name = QString::fromLatin1(table[i].Name.text());
        const QString value = QString::fromLatin1(table[i].Value.text());
        // The index is filled in first and name and value together in one call, so a "%3" inside a
        // name is not taken for a placeholder.
        out.text(QStringLiteral("%1  %2  %3").arg(i, 2).arg(name, value));
        entries.append(QJsonObject{{QStringLiteral("index"), i},
                                   {QStringLiteral("name"), name},
                                   {QStringLiteral("value"), value}});
    }
    out.document().insert(QStringLiteral("entries"), entries);
}

int rfGet(CliRun &run, const ParsedOptions &options) {
    // The result is not looked at: whether the command goes on is decided by the retrieval below.
    identifyMeter(run);
    const auto read = retrieveRFTable(run);
    if (!read)
        return ExitNoAnswer;
    // The key is left out when there is nothing to tell, so a reader of the JSON must allow for
    // its absence.
    if (!read->disagreements.isEmpty())
        run.out().document().insert(QStringLiteral("disagreements"),
                                    QJsonArray::fromStringList(read->disagreements));
    printTable(run.out(), run.defs().RFTable);
    if (!options.isSet(QStringLiteral("o")))
        return ExitDone;
    const QString path = options.value(QStringLiteral("o"));
    if (!saveTableFile(run, path))
        return ExitFileOrData;
    run.out().status(QStringLiteral(" File saved as %1.").arg(path));
    // Set after the save has succeeded, so "file" names a file that was written.
    run.out().document().insert(QStringLiteral("file"), path);
    return ExitDone;
}

const CliCommandRegistration rfGetCommand{{
    .words = {QStringLiteral("rf"), QStringLiteral("get")},
    .synopsis = QStringLiteral("[-o FILE.RFT]"),
    .summary = QStringLiteral("Retrieve the response factor table and print it."),
    .options = {{{QStringLiteral("o"), QStringLiteral("output")},
                 QStringLiteral("FILE.RFT"),
                 QStringLiteral("Also save the table as an .RFT file.")}},
    .run = rfGet,
}};
} // namespace
