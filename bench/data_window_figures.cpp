// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_window_figures.h"

#include "dat_form.h"
#include "log_text_view.h"
#include "memory_line.h"
#include "process_load.h"
#include "recording_printer.h"
#include "scripted_prompts.h"
#include "sim_line.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
void downloadFigures(QJsonObject &figures) {
    SimLine line;
    ScriptedPrompts prompts;
    RecordingPrinter printer;
    if (!line.open({QStringLiteral("--fault"), QStringLiteral("bigdump")}, 9600))
        return;
    const SetupRecord setup{};
    Dat_form form(line.link(), setup, prompts, printer);
    form.show();
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuSeconds();
    form.findChild<QPushButton *>(QStringLiteral("btnRetrieve"))->click();
    const double wall = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    const QByteArray text =
        form.findChild<LogTextView *>(QStringLiteral("txtoutput"))->logText().fileBytes();
    if (!text.endsWith('#'))
        return;
    const qsizetype wireBytes = 1 + text.size(); // "D", then the log
    figures[QStringLiteral("download_cpu")] = cpu / wall;
    figures[QStringLiteral("download_ratio_line")] = wall / (wireBytes * 10.0 / 9600);
}

void openFigures(QJsonObject &figures) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log31.txt"));
    {
        const QByteArray record = "00000000,000000000,09/24/27,14:05:09,12.3\r\n";
        QFile file(path);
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
    QCoreApplication::processEvents();
    prompts.fileNames << path;
    resetPeakResident();
    QElapsedTimer clock;
    clock.start();
    form.findChild<QAction *>(QStringLiteral("mnuFileItem0"))->trigger();
    form.repaint();
    QCoreApplication::processEvents();
    figures[QStringLiteral("open_31mb_s")] = clock.nsecsElapsed() / 1e9;
    figures[QStringLiteral("open_31mb_rss_mb")] = peakResidentMb();
}
} // namespace

QJsonObject dataWindowFigures() {
    QJsonObject figures{{QStringLiteral("download_cpu"), -1},
                        {QStringLiteral("download_ratio_line"), -1},
                        {QStringLiteral("open_31mb_s"), -1},
                        {QStringLiteral("open_31mb_rss_mb"), -1}};
    downloadFigures(figures);
    openFigures(figures);
    return figures;
}
