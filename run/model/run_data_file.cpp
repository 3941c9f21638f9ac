// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_data_file.h"

namespace {
const QByteArray LineEnd = QByteArrayLiteral("\r\n");
}

QString runReadingText(float reading, const QString &decimalPoint) {
    // A reading of minus zero is written as 0, as for any other zero.
    const double value = reading == 0 ? 0.0 : double(reading);
    // Seven digits hide the noise of widening float to double: 12.3f is about 12.3000002 as a
    // double and prints as 12.3. QString::number writes a point in any locale, so the replacement
    // finds it.
    return QString::number(value, 'g', 7).replace(u'.', decimalPoint);
}

QByteArray runDataText(const RunSeries &series, const QByteArray &recorderRange, QDate saved,
                       const QString &decimalPoint) {
    QByteArray text = "Saved " + saved.toString(QStringLiteral("MM-dd-yyyy")).toLatin1() + LineEnd;
    text += "Full Scale = " + recorderRange + LineEnd;
    text += LineEnd;
    // ReadingCount() as the bound keeps the end marker out of the file.
    for (int i = 0; i < series.ReadingCount(); ++i)
        text += runReadingText(series.at(i), decimalPoint).toLocal8Bit() + LineEnd;
    return text;
}
