// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_window_figures.h"

#include "dat_form.h"
#include "log_text_view.h"
#include "memory_line.h"
#include "process_load.h"
#include "recording_printer.h"
#include "scripted_prompts.h"
#include "sim_line.h"
#include "wire_trace_port.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Drives the data window through its own button and menu action and measures a slow download, the
// same download with a wire trace, and the opening of a large file. A Download keeps its -1 values
// unless the run is complete, and windowDownloadFigures copies them out as they are. openFigures
// returns early when it cannot write its file, which leaves the -1 values that dataWindowFigures
// put in first. Scripted prompts stand in for the file dialog, so the name must be queued before
// the action is triggered.
struct Download {
    double ratioLine = -1; // its time over its time on the wire
    double cpu = -1;       // core fraction meanwhile
};

// The simulator's 300 KB log downloaded at 9600 baud in the data window;
// with a `tracePath`, a wire trace of it recorded there meanwhile.
Download download(const QString &tracePath = {}) {
    SimLine line;
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    if (!line.open({QStringLiteral("--fault"), QStringLiteral("bigdump")}, 9600))
        return {};
    const QString device = line.sim.devicePath();
    // The lookup ignores the port number and gives the simulator's device for any of them.
    WireTracePort traced(line.port, QStringLiteral("QXLink bench"),
                         [device](int) { return device; });
    CommandExchange tracedExchange(traced, line.pacer);
    QString error;
    if (!tracePath.isEmpty() &&
        !traced.startTrace(tracePath, device, QStringLiteral("9600,n,8,1"), error))
        return {};
    // A traced run needs both the traced port and the exchange built on it; a plain run uses the
    // line's own link and bypasses them.
    const InstrumentLink link =
        tracePath.isEmpty() ? line.link()
                            : InstrumentLink{traced, line.pacer, tracedExchange, line.connected};
    const SetupRecord setup{};
    Dat_form form(link, setup, prompts, printer);
    form.show();
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuSeconds();
    // The click runs its handler before it returns, so the wall and CPU times read next cover the
    // work done in it.
    form.findChild<QPushButton *>(QStringLiteral("btnRetrieve"))->click();
    const double wall = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    const QByteArray text =
        form.findChild<LogTextView *>(QStringLiteral("txtoutput"))->logText().fileBytes();
    // The closing '#' shows that the log arrived to its end. A traced run must also still be
    // tracing, or its time would not be that of a fully traced download.
    if (!text.endsWith('#') || (!tracePath.isEmpty() && !traced.isTracing()))
        return {};
    const qsizetype wireBytes = 1 + text.size(); // "D", then the log
    return {wall / (wireBytes * 10.0 / 9600), cpu / wall};
}

void windowDownloadFigures(QJsonObject &figures) {
    const Download plain = download();
    figures[QStringLiteral("download_cpu")] = plain.cpu;
    figures[QStringLiteral("download_ratio_line")] = plain.ratioLine;
    QTemporaryDir dir;
    const Download traced = download(dir.filePath(QStringLiteral("trace.txt")));
    figures[QStringLiteral("trace_download_ratio_line")] = traced.ratioLine;
}

void openFigures(QJsonObject &figures) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log31.txt"));
    {
        const QByteArray record = "00000000,000000000,09/24/27,14:05:09,12.3\r\n";
        QFile file(path);
        // The record is 43 bytes and the division rounds down: 32 505 856 / 43 gives 755 950 whole
        // lines, 6 bytes short of 31 MB. The block's end closes the file, so its data is written
        // out before the window reads it.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(record.repeated(31 * 1024 * 1024 / record.size())) < 0)
            return;
    }
    MemoryLine line;
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    const SetupRecord setup{};
    Dat_form form(line.link(), setup, prompts, printer);
    form.show();
    // Handles the events of showing the window now, so that they do not fall into the measured
    // time.
    QCoreApplication::processEvents();
    prompts.fileNames << path;
    resetPeakResident();
    QElapsedTimer clock;
    clock.start();
    form.findChild<QAction *>(QStringLiteral("mnuFileItem0"))->trigger();
    // Paints at once instead of waiting for a paint event, so the time includes drawing the opened
    // text.
    form.repaint();
    QCoreApplication::processEvents();
    figures[QStringLiteral("open_31mb_s")] = clock.nsecsElapsed() / 1e9;
    figures[QStringLiteral("open_31mb_rss_mb")] = peakResidentMb();
}
} // namespace

QJsonObject dataWindowFigures() {
    QJsonObject figures{{QStringLiteral("download_cpu"), -1},
                        {QStringLiteral("download_ratio_line"), -1},
                        {QStringLiteral("trace_download_ratio_line"), -1},
                        {QStringLiteral("open_31mb_s"), -1},
                        {QStringLiteral("open_31mb_rss_mb"), -1}};
    windowDownloadFigures(figures);
    openFigures(figures);
    return figures;
}
