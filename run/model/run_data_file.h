// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run_series.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The run window's readings as a text file: a date line, the full scale, an
// empty line, then one reading a line, oldest first, lines ended by CR LF.

// A reading as its shortest text of up to 7 significant digits, with
// `decimalPoint` for the decimal separator: 12.3, 0, 1000, 0.5, -5.
QString runReadingText(float reading, const QString &decimalPoint);

// The whole file. `recorderRange` is written exactly as held ("0100").
QByteArray runDataText(const RunSeries &series, const QByteArray &recorderRange, QDate saved,
                       const QString &decimalPoint);
