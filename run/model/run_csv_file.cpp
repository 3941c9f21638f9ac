// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_csv_file.h"

#include "run_data_file.h"

namespace {
const QByteArray CsvLineEnd = QByteArrayLiteral("\r\n");

// Always with the offset, so that readings either side of a change of the
// clocks stay in order.
QByteArray isoTime(const QDateTime &time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate).toLatin1();
}
} // namespace

QByteArray runCsvHeader() {
    return "Time,Reading (ppm)" + CsvLineEnd;
}

QByteArray runCsvRow(const QDateTime &polledAt, float reading) {
    return isoTime(polledAt) + ',' + runReadingText(reading, QStringLiteral(".")).toLatin1() +
           CsvLineEnd;
}

QByteArray runCsvText(const RunSeries &series) {
    QByteArray text = runCsvHeader();
    for (int i = 0; i < series.ReadingCount(); ++i)
        text += runCsvRow(series.polledAt(i), series.at(i));
    return text;
}
