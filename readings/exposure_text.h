// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exposure.h"
#include "log_readings.h"

#include <QList>
#include <QPair>
#include <QString>

// The readings and their exposure summary as caption and value pairs, the
// same in the window and in the report.
using TextRows = QList<QPair<QString, QString>>;

// Instrument, user, period and number of readings; long IDs are cut short.
TextRows readingsIdentity(const QList<LogReading> &records);

TextRows exposureRows(const ExposureSummary &summary, const ExposureLimits &limits);

// The rows as an HTML table, captions in bold.
QString htmlRows(const TextRows &rows);
