// SPDX-License-Identifier: GPL-3.0-or-later
// log download: the meter's data log as the data window downloads it, saved
// as its Save, Export CSV… and Report… save it, recorded as it records it.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "log_download_event.h"
#include "log_download_files.h"
#include "log_download_job.h"
#include "meter_steps.h"
#include "stop_signals.h"
#include "whole_file_save.h"

#include <QJsonObject>

namespace {
// Downloads the log and decides what may be made of it. Once the job has run, keepText puts out
// the raw text whatever the ending, so a partial log is not lost; only an end mark leads on to
// finishWholeLog, which records the event and makes the CSV and the report. Each way out sets the
// run's log download state, which memory clear reads later in the same run. A failed save does not
// stop the steps after it but shows in the exit status.
const QString Output = QStringLiteral("o");
const QString Csv = QStringLiteral("csv");
const QString Report = QStringLiteral("report");

// These names are the values of "end" in the JSON document; the return after the switch serves
// only a value outside the enumerators.
QString endName(DownloadEnd end) {
    switch (end) {
    case DownloadEnd::EndMark:
        return QStringLiteral("end mark");
    case DownloadEnd::Silence:
        return QStringLiteral("silence");
    case DownloadEnd::PortClosed:
        return QStringLiteral("link lost");
    case DownloadEnd::Stopped:
        return QStringLiteral("stopped");
    }
    return {};
}

// Why a log that did not reach its end mark is not the whole log.
QString cutShortText(const LogDownloadJob::Outcome &outcome, qsizetype received) {
    // Asked before the end itself, so that the message names the overrun whatever end the job
    // reports with it.
    if (outcome.byteLimit > 0)
        return QStringLiteral("The 740QX sent more than its memory can hold (over %1 bytes): the "
                              "download was stopped.")
            .arg(outcome.byteLimit);
    switch (outcome.end) {
    case DownloadEnd::Stopped:
        return QStringLiteral("Download stopped.");
    case DownloadEnd::PortClosed:
        return QStringLiteral("The link to the 740QX was lost during the download.");
    default:
        // Silence lands here, and the count tells its two cases apart: 0 bytes means the log never
        // started, 500 bytes that it broke off.
        return received == 0
                   ? QStringLiteral("The 740QX sent no data.")
                   : QStringLiteral("The 740QX stopped sending before the end of its log.");
    }
}

int refused(CliRun &run, LogFetch::Refusal refusal) {
    // Nothing was received, yet the state must not stay None: memory clear goes ahead on None and
    // would erase a log that this run failed to fetch.
    run.setLogDownload(CliRun::LogDownload::CutShort);
    switch (refusal) {
    case LogFetch::Refusal::Busy:
        return run.fail(ExitNoAnswer, CommandExchange::busyMessage());
    case LogFetch::Refusal::NotQuiet:
        return run.fail(ExitNoAnswer,
                        QStringLiteral("740QX not ready.") + u' ' + LineQuiet::notQuietReason());
    case LogFetch::Refusal::NotReady:
        break;
    }
    return run.fail(ExitNoAnswer, QStringLiteral("740QX not ready."));
}

// A readings file (CSV, report) saved as the window saves it.
bool saveReadingsFile(CliRun &run, const QString &path, const QByteArray &bytes) {
    // Empty bytes mean that making the CSV or the PDF failed. Caught before saveWholeFile, so an
    // earlier file is not replaced by an empty one.
    const std::optional<QString> problem =
        bytes.isEmpty() ? std::optional(QStringLiteral("the file could not be made"))
                        : saveWholeFile(path, bytes);
    if (problem)
        run.out().error(
            QStringLiteral("The readings could not be saved as %1: %2. An earlier file of that "
                           "name is unchanged.")
                .arg(path, *problem));
    return !problem;
}

// The report with the alarm levels the meter holds, as the window's report
// has them once settings were read from the meter. They are read after the
// log's end mark: the download goes as the window's ("C", then "D"), and only
// a whole log, the one that gets a report, costs the extra read. Without them
// the report still comes, with the loaded settings' levels, and says so.
bool saveReport(CliRun &run, const QString &path, const LogText &text, QDate today) {
    // Shared by both warnings: readMeterSettings is given it for when the settings cannot be read,
    // and the one below adds it when they were read but not used.
    const QString loadedLevels =
        QStringLiteral("The report gives the loaded settings' alarm levels.");
    // Stays empty when the meter's settings could not be read, which makes logReadingsReport fall
    // back on the loaded ones.
    std::optional<RetrievedSettings> retrieved;
    if (const std::optional<SetupRecord> meter = readMeterSettings(run, loadedLevels))
        retrieved = RetrievedSettings{*meter, QDateTime::currentDateTime()};
    const LogReport report = logReadingsReport(text, run.defs().Setup, retrieved, today);
    // Tested only when settings were retrieved, so a failed read does not bring a second warning
    // on top of its own.
    if (retrieved && !report.alarmLevelsFromMeter)
        run.out().warning(QStringLiteral("The log does not name the 740QX's ID (%1). ")
                              .arg(QString::fromLatin1(retrieved->setup.InstID.text()).trimmed()) +
                          loadedLevels);
    QJsonObject &document = run.out().document();
    document.insert(QStringLiteral("alarmLevels"), report.alarmLevelsFromMeter
                                                       ? QStringLiteral("meter")
                                                       : QStringLiteral("loaded settings"));
    document.insert(QStringLiteral("report"), path);
    return saveReadingsFile(run, path, report.pdf);
}

// What only a log that reached its end mark gets: its event, the CSV and the report.
int finishWholeLog(CliRun &run, const ParsedOptions &options, const LogDownloadJob &job) {
    // Taken once and passed on, so that the event, the CSV and the report agree on the date even
    // when midnight passes while they are made.
    const QDate today = QDate::currentDate();
    const RecordEvent event =
        logDownloadedEvent(run.stampedEvent(EventKind::LogDownloaded), job.received(), today);
    // Recorded before any file is written: the download took place whether or not the files can be
    // saved.
    run.record(event);
    run.setLogDownload(CliRun::LogDownload::ReachedEndMark);
    QJsonObject &document = run.out().document();
    document.insert(QStringLiteral("readings"), event.recordCount.value_or(0));
    bool saved = true;
    if (options.isSet(Csv)) {
        saved =
            saveReadingsFile(run, options.value(Csv), logReadingsCsv(job.text(), today)) && saved;
        document.insert(QStringLiteral("csv"), options.value(Csv));
    }
    // The save stands to the left of &&, so the report is made even after the CSV failed; with the
    // operands swapped, a false saved would skip it. One failure is enough for ExitFileOrData.
    if (options.isSet(Report))
        saved = saveReport(run, options.value(Report), job.text(), today) && saved;
    return saved ? ExitDone : ExitFileOrData;
}

// The raw text: into the -o file, or onto standard output.
bool keepText(CliRun &run, const ParsedOptions &options, const LogDownloadJob &job) {
    if (!options.isSet(Output)) {
        // With JSON output the text becomes a member of the document, as raw bytes on standard
        // output would break the JSON.
        if (run.out().json()) {
            run.out().document().insert(QStringLiteral("text"),
                                        QString::fromLatin1(job.text().fileBytes()));
        } else {
            const QByteArray bytes = job.text().fileBytes();
            // Written by length and not as a C string, so a NUL byte in the log does not end the
            // output early.
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            // Leaves nothing of the log in the stdio buffer when later output is written.
            std::fflush(stdout);
        }
        return true;
    }
    // A meter that sent nothing leaves an earlier file of that name alone.
    if (job.received().isEmpty())
        return true;
    const QString path = options.value(Output);
    if (const std::optional<QString> problem = saveLogText(path, job.text())) {
        run.out().error(*problem);
        return false;
    }
    run.out().document().insert(QStringLiteral("output"), path);
    return true;
}

int logDownload(CliRun &run, const ParsedOptions &options) {
    LogDownloadJob job(run.port(), run.pacer(), run.exchange());
    // Progress goes to standard error, which keeps standard output for the log alone.
    const LogDownloadJob::Outcome outcome =
        job.run(DownloadProgress::styleFor(stderr, run.out().quiet()), stderr);
    // On a refusal there is no download to describe, so the document gets neither "bytes" nor
    // "end".
    if (outcome.refusal)
        return refused(run, *outcome.refusal);
    QJsonObject &document = run.out().document();
    document.insert(QStringLiteral("bytes"), job.received().size());
    document.insert(QStringLiteral("end"), endName(outcome.end));
    // Only a status line: a line that did not fall quiet does not change the exit status.
    if (!outcome.lineQuiet)
        run.out().status(LineQuiet::notQuietReason());
    // The result is held until the ending is judged, as the message and the exit status below both
    // depend on it.
    const bool kept = keepText(run, options, job);
    if (outcome.end != DownloadEnd::EndMark) {
        run.setLogDownload(CliRun::LogDownload::CutShort);
        QString message = cutShortText(outcome, job.received().size());
        // keepText also returns true when nothing was received and no file was written, so the
        // byte count is tested too before a file is named.
        if (options.isSet(Output) && !job.received().isEmpty() && kept)
            message += u' ' + QStringLiteral("The text received so far is kept in %1.")
                                  .arg(options.value(Output));
        run.out().error(message);
        // The signal's status comes before the others, even when the text could not be saved:
        // SIGTERM gives 143 either way.
        if (outcome.stopSignal != 0)
            return StopSignals::exitStatus(outcome.stopSignal);
        return kept ? int(ExitNoAnswer) : int(ExitFileOrData);
    }
    // Runs even when the raw text could not be saved, so the event, the CSV and the report are
    // still made; the failed save then overrides their status.
    const int code = finishWholeLog(run, options, job);
    return kept ? code : int(ExitFileOrData);
}

const CliCommandRegistration logDownloadCommand{{
    .words = {QStringLiteral("log"), QStringLiteral("download")},
    .synopsis = QStringLiteral("[-o RAW.txt] [--csv F.csv] [--report F.pdf]"),
    .summary = QStringLiteral("Download the meter's data log."),
    .description = QStringLiteral(
        "The raw text goes to standard output, or with -o into a file byte for byte\n"
        "as the Data Window's Save writes it. Progress is shown on standard error: a\n"
        "bar on a terminal, a line at every tenth otherwise, nothing with --quiet; its\n"
        "total is the meter's used memory, asked first (\"C\"). A log that reached its\n"
        "end mark is recorded as the window records it. Ctrl+C or SIGTERM stops the\n"
        "download: what was received is kept with -o, the line is waited out until\n"
        "the meter stops sending (at most 10 s), and the status is 130 (SIGTERM: 143, SIGHUP: "
        "129).\n"
        "The report's alarm levels are read from the meter's settings after the end mark;\n"
        "when they cannot be, a warning says so and the loaded settings' levels are used.\n"
        "A log cut short or ended by silence gets no CSV or report and status 3, and so\n"
        "does one that runs past what the meter's memory can hold (128 bytes a record\n"
        "of its used memory, or of a full one, and 4 KiB more)."),
    .options = {{{Output, QStringLiteral("output")},
                 QStringLiteral("RAW.txt"),
                 QStringLiteral("Save the raw text in this file instead of printing it.")},
                {{Csv},
                 QStringLiteral("F.csv"),
                 QStringLiteral("Also export the readings as CSV.")},
                {{Report}, QStringLiteral("F.pdf"), QStringLiteral("Also save the PDF report.")}},
    .run = logDownload,
}};
} // namespace
