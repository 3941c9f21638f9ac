// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_reads.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <optional>

class CliRun;

// The option that picks one meter's records: --instrument ID.
inline const QString InstrumentOption = QStringLiteral("instrument");
// The exit status when --instrument names a meter the records do not hold.
inline constexpr int ExitNoSuchInstrument = 1;

// The meters the records store knows, or nothing with the error printed.
std::optional<QList<InstrumentSummary>> recordedInstruments(CliRun &run);

// The stored IDs that are `wanted` once trailing blanks are set aside (the
// store keeps an ID as the settings' 8 characters, blanks included).
QList<QByteArray> matchingInstruments(const QList<InstrumentSummary> &instruments,
                                      const QString &wanted);

// The stored IDs of the meter `wanted`, or nothing with the error printed
// when the records hold none.
std::optional<QList<QByteArray>>
chosenInstruments(CliRun &run, const QList<InstrumentSummary> &instruments, const QString &wanted);

// Reads events page by page, `limit` at a time, through `read` (the store's
// timeline or history of one meter, given where the last page ended) and
// hands each page to `take` as it comes, so that a store of any size costs
// one page of memory. Stops at the first read that fails, with its error, or
// once `take` returns false.
template <typename Read, typename Take>
std::optional<QString> forEachPage(int limit, Read read, Take take) {
    std::optional<EventKey> after;
    for (;;) {
        const RecordsRead<QList<RecordEvent>> page = read(after, limit).result();
        if (!page.ok())
            return page.error;
        if (!page.value.isEmpty() && !take(page.value))
            return std::nullopt;
        if (page.value.size() < limit)
            return std::nullopt;
        after = EventKey{page.value.last().at, page.value.last().id};
    }
}
