// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_csv.h"

#include "csv_field.h"

#include <QStringList>

namespace {
// Latin-1 turns each byte into the character of the same number, so no byte is lost. The file
// itself is UTF-8: byte E9 becomes U+00E9 and is written as the two bytes C3 A9.
QString bytesText(const QByteArray &bytes) {
    return QString::fromLatin1(bytes);
}

// These kinds carry binary blocks, which csvRow writes in hex: bytes 0A FF become "0AFF". A
// payload of another kind is written as text.
bool payloadIsBlock(EventKind kind) {
    switch (kind) {
    case EventKind::SettingsRetrieved:
    case EventKind::SettingsTransmitted:
    case EventKind::RFTableRetrieved:
    case EventKind::RFTableTransmitted:
        return true;
    default:
        return false;
    }
}

// The order must match the names in csvHeaderLine; nothing else ties a value to its column.
QStringList csvRow(const RecordEvent &e) {
    return {e.id.toString(QUuid::WithoutBraces),
            e.at.toUTC().toString(Qt::ISODateWithMs),
            eventKindName(e.kind),
            e.osUser,
            bytesText(e.instrumentId),
            bytesText(e.userId),
            e.port,
            QString::number(e.baud),
            e.recordCount ? QString::number(*e.recordCount) : QString(),
            e.path,
            bytesText(e.clockSent),
            bytesText(e.clockRead),
            payloadIsBlock(e.kind) ? QString::fromLatin1(e.payload.toHex().toUpper())
                                   : bytesText(e.payload)};
}

// Fields pass through csvField one by one before the separating commas are added, so the two kinds
// of comma stay apart.
QString csvLine(const QStringList &fields) {
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field);
    return quoted.join(u',') + QStringLiteral("\r\n");
}
} // namespace

QByteArray csvHeaderLine() {
    return csvLine({QStringLiteral("id"), QStringLiteral("time_utc"), QStringLiteral("event"),
                    QStringLiteral("os_user"), QStringLiteral("instrument_id"),
                    QStringLiteral("user_id"), QStringLiteral("port"), QStringLiteral("speed"),
                    QStringLiteral("record_count"), QStringLiteral("path"),
                    QStringLiteral("clock_sent"), QStringLiteral("clock_read"),
                    QStringLiteral("payload")})
        .toUtf8();
}

// Has no header and gives empty bytes for an empty list, so pages can be joined one after another.
QByteArray csvLines(const QList<RecordEvent> &events) {
    QString csv;
    for (const RecordEvent &event : events)
        csv += csvLine(csvRow(event));
    return csv.toUtf8();
}

QByteArray eventsToCsv(const QList<RecordEvent> &events) {
    return csvHeaderLine() + csvLines(events);
}
