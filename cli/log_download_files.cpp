// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_download_files.h"

#include "data_text_file.h"
#include "log_readings.h"
#include "prepared_readings.h"
#include "readings_csv.h"
#include "readings_options.h"
#include "readings_report.h"

std::optional<QString> saveLogText(const QString &path, const LogText &text) {
    QString problem;
    if (writeDataTextFile(path, text.fileBytes(), problem))
        return std::nullopt;
    return problem;
}

QByteArray logReadingsCsv(const LogText &text, QDate today) {
    return readingsCsv(parseLogReadings(text.bytes(), today).records);
}

QByteArray logReadingsReport(const LogText &text, const SetupRecord &loaded, QDate today) {
    const LogReadings readings = parseLogReadings(text.bytes(), today);
    return readingsReportPdf(
        prepareReadings(readings, readingsOptions(loaded, std::nullopt, readings, true)));
}
