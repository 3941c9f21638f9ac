// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_csv_file.h"

#include "run_data_file.h"

#include <QDateTime>

namespace {
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// Always with the offset, so that readings either side of a change of the
// clocks stay in order.
QByteArray isoTime(const QDateTime &time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate).toLatin1();
}
} // namespace

QByteArray runCsvText(const RunSeries &series) {
    QByteArray text = "Time,Reading (ppm)" + LineEnd;
    for (int i = 0; i < series.ReadingCount(); ++i) {
        text += isoTime(series.polledAt(i)) + ',' +
                runReadingText(series.at(i), QStringLiteral(".")).toLatin1() + LineEnd;
    }
    return text;
}
