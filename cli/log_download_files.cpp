// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_download_files.h"

#include "data_text_file.h"
#include "log_readings.h"
#include "prepared_readings.h"
#include "readings_csv.h"
#include "readings_report.h"

// Makes the three outputs of a downloaded log: its text on disk, its readings as CSV and its PDF
// report. The last two each parse the text anew with the caller's `today`, so they need the same
// date to agree.
std::optional<QString> saveLogText(const QString &path, const LogText &text) {
    QString problem;
    if (writeDataTextFile(path, text.fileBytes(), problem))
        return std::nullopt;
    return problem;
}

QByteArray logReadingsCsv(const LogText &text, QDate today) {
    return readingsCsv(parseLogReadings(text.bytes(), today).records);
}

LogReport logReadingsReport(const LogText &text, const SetupRecord &loaded,
                            const std::optional<RetrievedSettings> &retrieved, QDate today) {
    const LogReadings readings = parseLogReadings(text.bytes(), today);
    // The same options draw the report and tell whether its alarm levels came from the meter.
    const ReadingsChartOptions options = readingsOptions(loaded, retrieved, readings, true);
    return {readingsReportPdf(prepareReadings(readings, options)),
            options.limits.alarmLevelsFrom.fromMeter()};
}
