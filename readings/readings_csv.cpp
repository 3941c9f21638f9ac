// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_csv.h"

#include "csv_field.h"
#include "local_clock.h"

#include <QLocale>

namespace {

QByteArray isoWithOffset(const QDateTime &local) {
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
           (offset < 0 ? '-' : '+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
               .toLatin1();
}

} // namespace

QByteArray readingsCsv(const QList<LogReading> &records) {
    QByteArray csv = "Instrument ID,User ID,Date and time,PPM\r\n";
    LocalClock clock;
    for (const LogReading &record : records) {
        csv += csvField(record.instrumentId).toUtf8() + ',' + csvField(record.userId).toUtf8() +
               ',' + isoWithOffset(clock.withOffset(record.clock)) + ',' +
               QByteArray::number(record.ppm, 'f', QLocale::FloatingPointShortest) + "\r\n";
    }
    return csv;
}
