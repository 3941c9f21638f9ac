// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_lookup.h"

#include "cli_run.h"
#include "records_store.h"

// Gets from the ID a user typed to the stored IDs that mean that meter. result() blocks until the
// store has answered, and a failed read or an unmatched ID is printed here, so a caller handed
// nothing has no message left to print.
std::optional<QList<InstrumentSummary>> recordedInstruments(CliRun &run) {
    const RecordsRead<QList<InstrumentSummary>> read = run.records().instruments().result();
    if (!read.ok()) {
        run.out().error(read.error);
        return std::nullopt;
    }
    return read.value;
}

QList<QByteArray> matchingInstruments(const QList<InstrumentSummary> &instruments,
                                      const QString &wanted) {
    const QByteArray id = wanted.toLatin1();
    QList<QByteArray> found;
    for (const InstrumentSummary &instrument : instruments) {
        QByteArray stored = instrument.instrumentId;
        // Trims a copy: a stored "AB12" followed by four blanks matches "AB12", but the list gets
        // the untrimmed ID, the form the store knows.
        while (stored.endsWith(' '))
            stored.chop(1);
        if (stored == id)
            found.append(instrument.instrumentId);
    }
    return found;
}

std::optional<QList<QByteArray>>
chosenInstruments(CliRun &run, const QList<InstrumentSummary> &instruments, const QString &wanted) {
    const QList<QByteArray> found = matchingInstruments(instruments, wanted);
    if (found.isEmpty()) {
        run.out().error(QStringLiteral("The records hold no instrument %1.").arg(wanted));
        return std::nullopt;
    }
    return found;
}
