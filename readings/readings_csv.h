// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QByteArray>
#include <QList>

// The readings as comma-separated values (RFC 4180, UTF-8, CR LF line ends):
// a header row, then instrument ID, user ID, the meter's date and time in
// ISO 8601 with the PC's UTC offset, and the value with a decimal point (or
// "over range"); the value's column is named by its unit.
QByteArray readingsCsv(const QList<LogReading> &records, LogUnit unit = LogUnit::Ppm);
