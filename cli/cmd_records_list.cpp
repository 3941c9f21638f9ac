// SPDX-License-Identifier: GPL-3.0-or-later
// records list: the meters in the records store, or one meter's events.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "records_lookup.h"
#include "records_store.h"

#include <QJsonArray>

namespace {

QString idText(const QByteArray &id) {
    return QString::fromLatin1(id).trimmed();
}

int listInstruments(CliRun &run, const QList<InstrumentSummary> &instruments) {
    QJsonArray rows;
    for (const InstrumentSummary &instrument : instruments) {
        const QString lastSeen = instrument.lastSeen.toUTC().toString(Qt::ISODate);
        run.out().text(QStringLiteral("%1\t%2\t%3")
                           .arg(idText(instrument.instrumentId), lastSeen)
                           .arg(instrument.eventCount));
        rows.append(QJsonObject{{QStringLiteral("instrument"), idText(instrument.instrumentId)},
                                {QStringLiteral("lastSeen"), lastSeen},
                                {QStringLiteral("events"), instrument.eventCount}});
    }
    run.out().document().insert(QStringLiteral("instruments"), rows);
    return ExitDone;
}

int listEvents(CliRun &run, const QList<QByteArray> &ids) {
    QJsonArray rows;
    for (const QByteArray &id : ids) {
        const RecordsRead<QList<RecordEvent>> read = run.records().timeline(id).result();
        if (!read.ok())
            return run.fail(ExitFileOrData, read.error);
        for (const RecordEvent &event : read.value) {
            const QString at = event.at.toUTC().toString(Qt::ISODate);
            run.out().text(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                               .arg(at, eventKindName(event.kind), event.port)
                               .arg(event.baud)
                               .arg(event.osUser, event.path));
            rows.append(QJsonObject{{QStringLiteral("id"), event.id.toString(QUuid::WithoutBraces)},
                                    {QStringLiteral("at"), at},
                                    {QStringLiteral("kind"), eventKindName(event.kind)},
                                    {QStringLiteral("instrument"), idText(event.instrumentId)},
                                    {QStringLiteral("user"), idText(event.userId)},
                                    {QStringLiteral("osUser"), event.osUser},
                                    {QStringLiteral("port"), event.port},
                                    {QStringLiteral("baud"), event.baud},
                                    {QStringLiteral("path"), event.path}});
        }
    }
    run.out().document().insert(QStringLiteral("events"), rows);
    return ExitDone;
}

int recordsList(CliRun &run, const ParsedOptions &options) {
    const auto instruments = recordedInstruments(run);
    if (!instruments)
        return ExitFileOrData;
    if (!options.isSet(InstrumentOption))
        return listInstruments(run, *instruments);
    return listEvents(run, matchingInstruments(*instruments, options.value(InstrumentOption)));
}

const CliCommandRegistration recordsListCommand{{
    .words = {QStringLiteral("records"), QStringLiteral("list")},
    .synopsis = QStringLiteral("[--instrument ID]"),
    .summary = QStringLiteral("List the meters recorded, or one meter's events."),
    .description = QStringLiteral(
        "Without --instrument: one line per meter, its ID, when it was last seen (UTC)\n"
        "and how many events it has. With it: that meter's events, newest first: time,\n"
        "kind, port, speed, PC user and file. Columns are separated by tabs."),
    .options = {{{InstrumentOption},
                 QStringLiteral("ID"),
                 QStringLiteral("The meter's instrument ID.")}},
    .needsMeter = false,
    .run = recordsList,
}};
} // namespace
