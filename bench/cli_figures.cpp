// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_figures.h"

#include "sim_process.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace {
// Runs the command-line program as a child process against a simulated meter and turns its times
// into JSON figures. cliFigures sets each figure to -1, takes the median of five starts, then
// times one long download; a step that fails leaves its -1 standing. Each run has its own
// simulator and temporary home, while the CPU time of reaped children adds up over the whole
// process and is read as a difference.
constexpr int Baud = 9600;

// CPU seconds of the children reaped so far.
double childCpuSeconds() {
    // A child counts here only once it has ended and been waited for, so a simulator still running
    // adds nothing.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// qxlink-cli with a settings store and data folder of its own, on `device`.
void prepare(QProcess &cli, const QTemporaryDir &home, const QString &device,
             const QStringList &command) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    cli.setProcessEnvironment(environment);
    cli.setProgram(QStringLiteral(QXLINK_CLI_PATH));
    cli.setArguments(QStringList{QStringLiteral("--port"), device, QStringLiteral("--baud"),
                                 QString::number(Baud), QStringLiteral("--quiet")} +
                     command);
}

void cliDownloadFigures(QJsonObject &figures) {
    QTemporaryDir home;
    SimProcess sim;
    if (!sim.start({QStringLiteral("--baud"), QString::number(Baud),
                    QStringLiteral("--log-records"), QStringLiteral("4095")}))
        return;
    const QString raw = home.filePath(QStringLiteral("log.txt"));
    QProcess cli;
    prepare(cli, home, sim.devicePath(),
            {QStringLiteral("log"), QStringLiteral("download"), QStringLiteral("-o"), raw});
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    cli.start();
    if (!cli.waitForFinished(600000) || cli.exitCode() != 0)
        return;
    const double wall = clock.nsecsElapsed() / 1e9;
    // waitForFinished has reaped the program by now, so the difference holds its CPU time without
    // that of earlier runs.
    const double cpu = childCpuSeconds() - cpuBefore;
    // On the wire: "X" and "OK", "C" and its 4 bytes, "D" and the log as sent (the file
    // has the same line ends).
    const qint64 wireBytes = 1 + 2 + 1 + 4 + 1 + QFileInfo(raw).size();
    // With ten bits per byte, 9600 baud carries 960 bytes a second: 96 000 bytes take 100 s, and a
    // download of 105 s gives 1.05.
    figures[QStringLiteral("cli_download_ratio_line")] = wall / (wireBytes * 10.0 / Baud);
    figures[QStringLiteral("cli_download_cpu")] = cpu / wall;
}

// From the start of `settings get` to the meter's record of its first byte.
double startMilliseconds() {
    QTemporaryDir home;
    const QString record = home.filePath(QStringLiteral("received.bin"));
    SimProcess sim;
    if (!sim.start(
            {QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--record"), record}))
        return -1;
    QProcess cli;
    prepare(cli, home, sim.devicePath(), {QStringLiteral("settings"), QStringLiteral("get")});
    QElapsedTimer clock;
    clock.start();
    cli.start();
    // QFileInfo caches what it reads, so each round makes a new one; a file not there yet has size
    // 0.
    while (QFileInfo(record).size() == 0) {
        if (clock.elapsed() > 10000)
            return -1;
        QThread::usleep(200);
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    // The time is already taken; this wait lets the program end so that its exit code can be read.
    cli.waitForFinished(30000);
    return cli.exitCode() == 0 ? ms : -1;
}
} // namespace

QJsonObject cliFigures() {
    QJsonObject figures{{QStringLiteral("cli_download_ratio_line"), -1},
                        {QStringLiteral("cli_download_cpu"), -1},
                        {QStringLiteral("cli_start_ms"), -1}};
    std::vector<double> starts;
    for (int i = 0; i < 5; ++i)
        starts.push_back(startMilliseconds());
    std::sort(starts.begin(), starts.end());
    // A failed run is -1 and sorts to the front, so a front of 0 or more means that all five
    // worked. Index 2 is then the median: 30, 31, 33, 40, 90 gives 33.
    if (starts.front() >= 0)
        figures[QStringLiteral("cli_start_ms")] = starts[starts.size() / 2];
    cliDownloadFigures(figures);
    return figures;
}
