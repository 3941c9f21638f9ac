// SPDX-License-Identifier: GPL-3.0-or-later
// records export: the records store's history as CSV, one meter's or every meter's.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "records_csv.h"
#include "records_lookup.h"
#include "records_store.h"
#include "whole_file_save.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <functional>

namespace {

const QString ExportCommandName = QStringLiteral("records export");
// Events with their payloads (a log each, at times) read at a time.
constexpr int ExportPage = 100;

// Where the CSV goes as it is made: nothing once written, else why not.
using CsvSink = std::function<std::optional<QString>(const QByteArray &csv)>;

// Every chosen meter's history, oldest first, under one header line (none
// when there is no meter), a page at a time. ExitDone once all is written;
// otherwise the exit status, the error printed.
int writeHistories(CliRun &run, const QList<QByteArray> &ids, const CsvSink &sink) {
    std::optional<QString> writeProblem;
    if (!ids.isEmpty())
        writeProblem = sink(csvHeaderLine());
    for (qsizetype i = 0; !writeProblem && i < ids.size(); ++i) {
        const std::optional<QString> readProblem = forEachPage(
            ExportPage,
            [&](const std::optional<EventKey> &after, int limit) {
                return run.records().history(ids[i], after, limit);
            },
            [&](const QList<RecordEvent> &page) {
                writeProblem = sink(csvLines(page));
                return !writeProblem;
            });
        if (readProblem)
            return run.fail(ExitFileOrData, *readProblem);
    }
    if (writeProblem)
        return run.fail(ExitFileOrData,
                        QStringLiteral("The records could not be written: %1.").arg(*writeProblem));
    return ExitDone;
}

// The CSV as a JSON string's contents, escaped as the whole document would have it.
QByteArray jsonStringContents(const QByteArray &csv) {
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromUtf8(csv)}).toJson(QJsonDocument::Compact);
    return array.mid(2, array.size() - 4); // within ["..."]
}

int exportToStandardOutput(CliRun &run, const QList<QByteArray> &ids) {
    CliOutput &out = run.out();
    const std::optional<QString> notWritten = QStringLiteral("standard output");
    if (!out.json())
        return writeHistories(run, ids, [&](const QByteArray &csv) {
            return out.raw(csv) ? std::nullopt : notWritten;
        });
    out.openDocument(ExportCommandName);
    out.raw(",\"csv\":\"");
    const int code = writeHistories(run, ids, [&](const QByteArray &csv) {
        return out.raw(jsonStringContents(csv)) ? std::nullopt : notWritten;
    });
    out.raw("\"");
    return code;
}

int exportToFile(CliRun &run, const QList<QByteArray> &ids, const QString &path) {
    WholeFileWriter file(path);
    std::optional<QString> problem = file.open();
    int code = ExitDone;
    if (!problem)
        code = writeHistories(run, ids, [&](const QByteArray &csv) { return file.write(csv); });
    if (code != ExitDone)
        return code; // the file is left as it was
    if (!problem)
        problem = file.commit();
    if (problem)
        return run.fail(
            ExitFileOrData,
            QStringLiteral("The records could not be saved as %1: %2.").arg(path, *problem));
    run.out().document().insert(QStringLiteral("file"), path);
    run.out().status(QStringLiteral(" File saved as %1.").arg(path));
    return ExitDone;
}

int recordsExport(CliRun &run, const ParsedOptions &options) {
    const auto instruments = recordedInstruments(run);
    if (!instruments)
        return ExitFileOrData;
    QList<QByteArray> ids;
    if (options.isSet(InstrumentOption)) {
        const auto chosen = chosenInstruments(run, *instruments, options.value(InstrumentOption));
        if (!chosen)
            return ExitNoSuchInstrument;
        ids = *chosen;
    } else {
        for (const InstrumentSummary &instrument : *instruments)
            ids.append(instrument.instrumentId);
    }
    run.out().document().insert(QStringLiteral("instruments"), int(ids.size()));
    if (!options.isSet(QStringLiteral("o")))
        return exportToStandardOutput(run, ids);
    return exportToFile(run, ids, options.value(QStringLiteral("o")));
}

const CliCommandRegistration recordsExportCommand{{
    .words = {QStringLiteral("records"), QStringLiteral("export")},
    .synopsis = QStringLiteral("[--instrument ID] [-o FILE.csv]"),
    .summary = QStringLiteral("Write the records as CSV."),
    .description = QStringLiteral(
        "The CSV of the History window's Export CSV (RFC 4180, UTF-8, oldest first),\n"
        "every meter's history one after another under one header line unless\n"
        "--instrument names one. On standard output unless -o names a file.\n"
        "Exit status 1 when the records hold no such meter."),
    .options = {{{InstrumentOption},
                 QStringLiteral("ID"),
                 QStringLiteral("Only this meter's history.")},
                {{QStringLiteral("o"), QStringLiteral("output")},
                 QStringLiteral("FILE.csv"),
                 QStringLiteral("Save the CSV in this file.")}},
    .needsMeter = false,
    .run = recordsExport,
}};
} // namespace
