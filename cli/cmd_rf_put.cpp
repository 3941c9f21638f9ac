// SPDX-License-Identifier: GPL-3.0-or-later
// rf put: a ".RFT" file to the meter, read back and compared.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "meter_steps.h"

namespace {
// The entries whose name or factor the meter does not hold as sent.
QStringList entriesNotTaken(const RFTableArray &sent, const RFTableArray &held) {
    // Indices count from 0, as `rf get` prints them. An entry is listed once even if several of
    // its members differ; the text and the wire form of the factor must both match.
    QStringList entries;
    for (int i = 0; i < RFEntryCount; ++i)
        if (sent[i].Name != held[i].Name || sent[i].Value != held[i].Value ||
            sent[i].ValueWire != held[i].ValueWire)
            entries.append(QString::number(i));
    return entries;
}

// Defined above the registration, which copies it while the file's globals are initialized in
// order.
const QString Force = QStringLiteral("force");

int rfPut(CliRun &run, const ParsedOptions &options) {
    const QString path = options.positional.constFirst();
    // The file first: one that cannot be used opens no link.
    const std::optional<RFTableArray> table =
        readTableFile(run, path, options.isSet(Force) ? FileChecks::Force : FileChecks::Refuse);
    if (!table)
        return ExitFileOrData;
    identifyMeter(run);
    recordTableFileLoaded(run, path);
    // transmitRFTable is given no table, so what it sends has to be in the run's definitions
    // beforehand.
    run.defs().RFTable = *table;
    run.out().document().insert(QStringLiteral("file"), path);
    if (!transmitRFTable(run))
        return ExitNoAnswer;
    const auto back = retrieveRFTable(run);
    if (!back)
        return ExitNoAnswer;
    // The retrieval has by now replaced the table in the run's definitions with the meter's. The
    // local copy from the file is what still holds the values sent, so it must stay separate.
    const QStringList notTaken = entriesNotTaken(*table, run.defs().RFTable);
    // A mismatch ends with the same status as a silent meter; the message sets them apart, for
    // instance "entries 3, 7."
    if (!notTaken.isEmpty())
        return run.fail(ExitNoAnswer,
                        QStringLiteral("The 740QX does not hold what was transmitted: entries %1.")
                            .arg(notTaken.join(QStringLiteral(", "))));
    return ExitDone;
}

const CliCommandRegistration rfPutCommand{{
    .words = {QStringLiteral("rf"), QStringLiteral("put")},
    .synopsis = QStringLiteral("FILE.RFT"),
    .summary = QStringLiteral("Transmit an .RFT file, read it back and compare."),
    .options = {{{Force},
                 {},
                 QStringLiteral("Send a file that fails its checks (a factor that disagrees with\n"
                                "its text, a name that is not plain text) all the same.")}},
    .minArguments = 1,
    .maxArguments = 1,
    .run = rfPut,
}};
} // namespace
