// SPDX-License-Identifier: GPL-3.0-or-later
// records export: the records store's history as CSV, one meter's or every meter's.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "records_lookup.h"
#include "records_store.h"
#include "whole_file_save.h"

#include <cstdio>

namespace {

// Each meter's history follows the one before it under a single header line.
void appendHistory(QByteArray &csv, const QByteArray &history) {
    if (csv.isEmpty()) {
        csv = history;
        return;
    }
    const qsizetype headerEnd = history.indexOf("\r\n");
    if (headerEnd >= 0)
        csv += history.mid(headerEnd + 2);
}

int recordsExport(CliRun &run, const ParsedOptions &options) {
    const auto instruments = recordedInstruments(run);
    if (!instruments)
        return ExitFileOrData;
    QList<QByteArray> ids;
    if (options.isSet(InstrumentOption)) {
        ids = matchingInstruments(*instruments, options.value(InstrumentOption));
    } else {
        for (const InstrumentSummary &instrument : *instruments)
            ids.append(instrument.instrumentId);
    }
    QByteArray csv;
    for (const QByteArray &id : std::as_const(ids)) {
        const RecordsRead<QByteArray> read = run.records().exportCsv(id).result();
        if (!read.ok())
            return run.fail(ExitFileOrData, read.error);
        appendHistory(csv, read.value);
    }
    run.out().document().insert(QStringLiteral("instruments"), int(ids.size()));
    if (!options.isSet(QStringLiteral("o"))) {
        if (!run.out().json())
            std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
        else
            run.out().document().insert(QStringLiteral("csv"), QString::fromUtf8(csv));
        return ExitDone;
    }
    const QString path = options.value(QStringLiteral("o"));
    if (const std::optional<QString> reason = saveWholeFile(path, csv))
        return run.fail(
            ExitFileOrData,
            QStringLiteral("The records could not be saved as %1: %2.").arg(path, *reason));
    run.out().document().insert(QStringLiteral("file"), path);
    run.out().status(QStringLiteral(" File saved as %1.").arg(path));
    return ExitDone;
}

const CliCommandRegistration recordsExportCommand{{
    .words = {QStringLiteral("records"), QStringLiteral("export")},
    .synopsis = QStringLiteral("[--instrument ID] [-o FILE.csv]"),
    .summary = QStringLiteral("Write the records as CSV."),
    .description = QStringLiteral(
        "The CSV of the History window's Export CSV (RFC 4180, UTF-8, oldest first),\n"
        "every meter's history one after another under one header line unless\n"
        "--instrument names one. On standard output unless -o names a file."),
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
