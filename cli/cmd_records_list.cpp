// SPDX-License-Identifier: GPL-3.0-or-later
// records list: the meters in the records store, or one meter's events.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "records_lookup.h"
#include "records_store.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Answers from the stored records alone, without a meter. recordsList reads the recorded
// instruments first; without --instrument it prints a row for each, otherwise it resolves the
// given ID to one or more stored ids and hands them to listEvents. Both lists come in two forms,
// tab-separated text with escaped fields and JSON. The instrument list is built whole in the
// output document, while events are written to the raw output page by page.
const QString ListCommandName = QStringLiteral("records list");

// For display and JSON. The padding is trimmed off here, but lookups in the store use the
// untrimmed bytes, so this text must not be passed on as an id.
QString idText(const QByteArray &id) {
    return QString::fromLatin1(id).trimmed();
}

// A field of a tab-separated line: a tab, line end or backslash in what the
// records hold (a file's path, a user's name) must not forge columns or rows.
QString fieldText(const QString &text) {
    // Each character is handled once, so an escape just written is not escaped again. The
    // backslash must be doubled along with the rest: a real tab becomes \t and a backslash
    // followed by t becomes \\t, which lets a reader tell the two apart.
    QString field;
    field.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            field += QStringLiteral("\\\\");
            break;
        case '\t':
            field += QStringLiteral("\\t");
            break;
        case '\n':
            field += QStringLiteral("\\n");
            break;
        case '\r':
            field += QStringLiteral("\\r");
            break;
        default:
            // Control characters without a short form become two hex digits, padded with a zero:
            // 0x07 is written \x07 and 0x7f is written \x7f.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                field += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            else
                field += c;
        }
    }
    return field;
}

// Fills the text output and the document in the same pass, so both hold the same rows in the same
// order. An empty list still inserts an empty "instruments" array and ends with ExitDone.
int listInstruments(CliRun &run, const QList<InstrumentSummary> &instruments) {
    QJsonArray rows;
    for (const InstrumentSummary &instrument : instruments) {
        const QString lastSeen = instrument.lastSeen.toUTC().toString(Qt::ISODate);
        run.out().text(QStringLiteral("%1\t%2\t%3")
                           .arg(fieldText(idText(instrument.instrumentId)), lastSeen)
                           .arg(instrument.eventCount));
        // The JSON row takes the ID without fieldText: Qt's JSON writer does its own escaping, and
        // a second one would change the value.
        rows.append(QJsonObject{{QStringLiteral("instrument"), idText(instrument.instrumentId)},
                                {QStringLiteral("lastSeen"), lastSeen},
                                {QStringLiteral("events"), instrument.eventCount}});
    }
    run.out().document().insert(QStringLiteral("instruments"), rows);
    return ExitDone;
}

// One event as a line of six columns, ending in its own newline because listEvents writes the
// bytes raw. The order of the columns is promised in the command's description, so a change here
// belongs there too.
QByteArray textLine(const RecordEvent &event) {
    const QString at = event.at.toUTC().toString(Qt::ISODate);
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
        .arg(at, eventKindName(event.kind), fieldText(event.port))
        .arg(event.baud)
        .arg(fieldText(event.osUser), fieldText(event.path))
        .toLocal8Bit();
}

// Compact form, so a row has no line breaks and can be joined to the next with a bare comma.
// Unlike the text line it also carries the event's id, the instrument and the user.
QByteArray jsonRow(const RecordEvent &event) {
    const QJsonObject row{{QStringLiteral("id"), event.id.toString(QUuid::WithoutBraces)},
                          {QStringLiteral("at"), event.at.toUTC().toString(Qt::ISODate)},
                          {QStringLiteral("kind"), eventKindName(event.kind)},
                          {QStringLiteral("instrument"), idText(event.instrumentId)},
                          {QStringLiteral("user"), idText(event.userId)},
                          {QStringLiteral("osUser"), event.osUser},
                          {QStringLiteral("port"), event.port},
                          {QStringLiteral("baud"), event.baud},
                          {QStringLiteral("path"), event.path}};
    return QJsonDocument(row).toJson(QJsonDocument::Compact);
}

// Each page is written as it is read: a meter's million events cost one page of memory.
int listEvents(CliRun &run, const QList<QByteArray> &ids) {
    CliOutput &out = run.out();
    const bool json = out.json();
    if (json) {
        // The document is opened by hand and "events" is written straight into it; the leading
        // comma continues the object that openDocument began.
        out.openDocument(ListCommandName);
        out.raw(",\"events\":[");
    }
    // Declared outside the loop over ids, because the commas must run on across pages and across
    // ids: the first event of the second id still needs one before it.
    bool first = true;
    bool written = true;
    // The ids are listed one after the other, not merged by time. A failed write ends this loop as
    // well as the page callback.
    for (qsizetype i = 0; written && i < ids.size(); ++i) {
        const QByteArray &id = ids[i];
        const std::optional<QString> failed = forEachPage(
            RecordsStore::DefaultPage,
            [&](const std::optional<EventKey> &after, int limit) {
                return run.records().timeline(id, after, limit);
            },
            [&](const QList<RecordEvent> &page) {
                QByteArray bytes;
                for (const RecordEvent &event : page) {
                    // The exchange is reached in JSON mode alone. It yields true for the very
                    // first event, so three events give row,row,row with no comma at either end.
                    if (json && !std::exchange(first, false))
                        bytes += ',';
                    bytes += json ? jsonRow(event) : textLine(event);
                }
                written = out.raw(bytes);
                return written;
            });
        // The array is closed before the error is reported, since part of it may already have been
        // written.
        if (failed) {
            if (json)
                out.raw("]");
            return run.fail(ExitFileOrData, *failed);
        }
    }
    if (json)
        written = out.raw("]") && written;
    // Checked once at the end for both forms. In JSON mode the closing bracket is attempted even
    // after a failed write, and its result cannot turn an earlier failure into success.
    if (!written)
        return run.fail(ExitFileOrData, QStringLiteral("The events could not be written."));
    return ExitDone;
}

int recordsList(CliRun &run, const ParsedOptions &options) {
    const auto instruments = recordedInstruments(run);
    if (!instruments)
        return ExitFileOrData;
    if (!options.isSet(InstrumentOption))
        return listInstruments(run, *instruments);
    // More than one stored id can come back for the one value given, hence a list. It is looked up
    // among the instruments already read above.
    const auto ids = chosenInstruments(run, *instruments, options.value(InstrumentOption));
    if (!ids)
        return ExitNoSuchInstrument;
    return listEvents(run, *ids);
}

const CliCommandRegistration recordsListCommand{{
    .words = {QStringLiteral("records"), QStringLiteral("list")},
    .synopsis = QStringLiteral("[--instrument ID]"),
    .summary = QStringLiteral("List the meters recorded, or one meter's events."),
    .description = QStringLiteral(
        "Without --instrument: one line per meter, its ID, when it was last seen (UTC)\n"
        "and how many events it has. With it: that meter's events, newest first: time,\n"
        "kind, port, speed, PC user and file. Columns are separated by tabs; a tab,\n"
        "line end or backslash within a column is written \\t, \\n, \\r or \\\\, other\n"
        "control characters as \\xHH. Exit status 1 when the records hold no such meter."),
    .options = {{{InstrumentOption},
                 QStringLiteral("ID"),
                 QStringLiteral("The meter's instrument ID.")}},
    .needsMeter = false,
    .run = recordsList,
}};
} // namespace
