// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_parse_figures.h"

#include "log_readings.h"
#include "thread_cpu.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

constexpr qsizetype TextBytes = 32 << 20;

// A figure of /proc/self/status ("VmRSS", "VmHWM"), in MB.
double residentMb(const QByteArray &name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// Starts the peak ("VmHWM") afresh from what is resident now.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Reads `line` repeated to 32 MB; `expectReadings` tells which count must
// come out whole, or the figures are -1.
void addFigures(QJsonObject &figures, const QString &name, const QByteArray &line,
                bool expectReadings) {
    const QByteArray text = line.repeated(TextBytes / line.size());
    const qsizetype lines = TextBytes / line.size();
    resetPeak();
    const double memoryBefore = residentMb("VmRSS");
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const LogReadings readings = parseLogReadings(text, QDate(2026, 12, 15));
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double cpuSeconds = threadCpuSeconds() - cpuBefore;
    const bool whole =
        (expectReadings ? readings.records.size() : readings.notUnderstoodCount) == lines;
    figures[name + QStringLiteral("_s")] = whole ? seconds : -1;
    figures[name + QStringLiteral("_cpu_s")] = whole ? cpuSeconds : -1;
    figures[name + QStringLiteral("_mb")] = residentMb("VmHWM") - memoryBefore;
}

} // namespace

QJsonObject logParseFigures() {
    QJsonObject figures;
    // The unread lines first: the readings' peak would hide theirs.
    addFigures(figures, QStringLiteral("parse_32mb_unread"), "ERROR 17 at 12:30, sensor\r\n",
               false);
    addFigures(figures, QStringLiteral("parse_32mb_short"), "09/24/27 14:05 1.0\r\n", true);
    return figures;
}
