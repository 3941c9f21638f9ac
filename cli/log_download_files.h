// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_text.h"
#include "setup_record.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// The files `log download` writes, made as the data window makes them.

// The raw text as the window's Save writes it. Nothing, or the window's words
// for the failure.
std::optional<QString> saveLogText(const QString &path, const LogText &text);

// The readings as the window's Export CSV… writes them.
QByteArray logReadingsCsv(const LogText &text, QDate today);

// The PDF report as the window's Report… makes it, with the alarm levels and
// recorder range of `loaded` (a run that read no settings from the meter).
// Needs a QApplication (the chart is a graphics item); empty when the PDF
// could not be made.
QByteArray logReadingsReport(const LogText &text, const SetupRecord &loaded, QDate today);
