// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_text.h"
#include "readings_options.h"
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

// The PDF report as the window's Report… makes it: with the alarm levels and
// recorder range of `retrieved`, the settings read from the meter, when its
// ID is the one the log names, else of `loaded`.
// Needs a QApplication (the chart is a graphics item).
struct LogReport {
    QByteArray pdf; // empty when the PDF could not be made
    bool alarmLevelsFromMeter = false;
};
LogReport logReadingsReport(const LogText &text, const SetupRecord &loaded,
                            const std::optional<RetrievedSettings> &retrieved, QDate today);
