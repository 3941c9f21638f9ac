// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_window_figures.h"

#include "dat_form.h"
#include "data_text_file.h"
#include "memory_line.h"
#include "process_load.h"
#include "readings_view.h"
#include "recording_printer.h"
#include "scripted_prompts.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <malloc.h>

namespace {

// Measures the Readings tab of the data window on three generated files: long lines, very many
// short lines, and readings full of gaps. Each helper writes its file, opens it in an
// OpenedWindow, starts the clock and calls showReadings; two of them go on to an export or a
// report. A figure is stored only after its checks pass, so an early return leaves the -1 set by
// readingsWindowFigures. The helpers share one temporary folder, and each window is gone before
// the next helper starts.
constexpr int ReadingsTab = 1;

// A short write counts as a failure. The file is closed on return, so the window can read all of
// it afterwards.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// 20 000 pairs of readings a minute apart, each pair 10 minutes after the one before.
QByteArray pairsWithGaps() {
    QByteArray text = "740QX DATA LOG\r\nINST ID QX000123  USER ID J SMITH\r\n"
                      "  DATE      TIME         PPM\r\n";
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int pair = 0; pair < 20000; ++pair) {
        // Pair 0 falls at 00:00 and 00:01, pair 1 at 00:10 and 00:11, which leaves nine minutes
        // between one pair and the next.
        for (int minute = 0; minute < 2; ++minute)
            text += start.addSecs(600 * pair + 60 * minute)
                        .toString(QStringLiteral("MM/dd/yy  HH:mm:ss"))
                        .toLatin1() +
                    "       5.0\r\n";
    }
    return text;
}

// A data window with `path` opened, on its text.
struct OpenedWindow {
    MemoryLine line;
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    SetupRecord setup{};
    // Must stay the last member: it is built from the four above, and members are built in the
    // order declared. It is also destroyed first, while they still exist.
    Dat_form form{line.link(), setup, prompts, printer};

    explicit OpenedWindow(const QString &path) {
        form.show();
        QCoreApplication::processEvents();
        // The open action takes its file name from this queue, so the name has to be there before
        // the trigger.
        prompts.fileNames << path;
        form.findChild<QAction *>(QStringLiteral("mnuFileItem0"))->trigger();
        form.repaint();
        QCoreApplication::processEvents();
    }

    // Shows the Readings tab and waits until its readings are shown; false
    // after a minute without.
    bool showReadings() {
        auto *view = form.findChild<ReadingsView *>();
        form.findChild<QTabWidget *>()->setCurrentIndex(ReadingsTab);
        QElapsedTimer waited;
        waited.start();
        // The readings are prepared while events are handled, so the loop keeps the event loop
        // turning until the view is done or a minute has passed.
        while (view->isPreparing() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        form.repaint();
        QCoreApplication::processEvents();
        // An empty list counts as a failure too, so a file in which nothing was understood gives
        // no figure.
        return !view->isPreparing() && !view->readings().records.isEmpty();
    }
};

void testFileFigures(QJsonObject &figures, const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("log31.txt"));
    const QByteArray record = "00000000,000000000,09/24/27,14:05:09,12.3\r\n";
    if (!writeFile(path, record.repeated(31 * 1024 * 1024 / record.size())))
        return;
    OpenedWindow window(path);
    // The file is already open here, so the time covers the Readings tab alone, while the peak
    // still includes the text the window holds.
    resetPeakResident();
    QElapsedTimer clock;
    clock.start();
    if (!window.showReadings())
        return;
    figures[QStringLiteral("readings_31mb_s")] = clock.nsecsElapsed() / 1e9;
    figures[QStringLiteral("readings_31mb_rss_mb")] = peakResidentMb();
}

// Short valid lines a minute apart up to the data text file limit, about
// 1.7 million readings: the Readings tab shown, then the CSV exported.
void shortLinesFigures(QJsonObject &figures, const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("short32.txt"));
    const QString csv = dir.filePath(QStringLiteral("short32.csv"));
    // Each line made below has the same 20 bytes as this sample, which lets the line count be
    // worked out by division.
    const qsizetype lineLength = QByteArrayView("09/24/27 14:05 1.0\r\n").size();
    QByteArray text;
    text.reserve(DataTextFileLimit);
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    // Stops before the line that would pass the limit: with a limit of 50, two lines make 40 and a
    // third would make 60. About 1.7 million minutes run from 2020 into 2023, so no time stamp
    // repeats.
    for (qint64 minute = 0; text.size() + lineLength <= DataTextFileLimit; ++minute)
        text += start.addSecs(60 * minute).toString(QStringLiteral("MM/dd/yy HH:mm")).toLatin1() +
                " 1.0\r\n";
    const qsizetype lines = text.size() / lineLength;
    if (!writeFile(path, text))
        return;
    text = QByteArray(); // what the bench holds is no part of the figure
    OpenedWindow window(path);
    // Nor the heap the figures before left free.
    malloc_trim(0);
    resetPeakResident();
    QElapsedTimer clock;
    clock.start();
    if (!window.showReadings())
        return;
    window.prompts.fileNames << csv;
    window.form.findChild<QAction *>(QStringLiteral("mnuExportCsv"))->trigger();
    // Both figures are read before the checks, so reading the CSV back adds neither time nor
    // memory to them.
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double residentMb = peakResidentMb();
    // Every line read, and exported as one row.
    QFile exported(csv);
    // A message shown by the window, or a single reading missing, discards both figures.
    if (!exported.open(QIODevice::ReadOnly) || !window.prompts.messages.isEmpty() ||
        window.form.findChild<ReadingsView *>()->readings().records.size() != lines)
        return;
    qsizetype rows = 0;
    while (!exported.atEnd())
        rows += exported.readLine().endsWith('\n');
    // The export holds one row more than there are readings: 3 readings must give 4 rows.
    if (rows != lines + 1)
        return;
    figures[QStringLiteral("readings_32mb_short_s")] = seconds;
    figures[QStringLiteral("readings_32mb_short_rss_mb")] = residentMb;
}

void gapsFigures(QJsonObject &figures, const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("gaps.txt"));
    const QString report = dir.filePath(QStringLiteral("gaps.pdf"));
    if (!writeFile(path, pairsWithGaps()))
        return;
    OpenedWindow window(path);
    QElapsedTimer clock;
    clock.start();
    if (!window.showReadings())
        return;
    window.prompts.fileNames << report;
    window.form.findChild<QAction *>(QStringLiteral("mnuReport"))->trigger();
    const double seconds = clock.nsecsElapsed() / 1e9;
    // A missing report has size 0, so the figure is stored only for a file with content and a run
    // without messages.
    if (QFile(report).size() > 0 && window.prompts.messages.isEmpty())
        figures[QStringLiteral("readings_gaps_20k_s")] = seconds;
}

} // namespace

QJsonObject readingsWindowFigures() {
    QJsonObject figures{{QStringLiteral("readings_31mb_s"), -1},
                        {QStringLiteral("readings_31mb_rss_mb"), -1},
                        {QStringLiteral("readings_gaps_20k_s"), -1},
                        {QStringLiteral("readings_32mb_short_s"), -1},
                        {QStringLiteral("readings_32mb_short_rss_mb"), -1}};
    const QTemporaryDir dir;
    testFileFigures(figures, dir);
    // Runs after the 31 MB file, whose freed heap it hands back to the system before it resets the
    // peak.
    shortLinesFigures(figures, dir);
    gapsFigures(figures, dir);
    return figures;
}
