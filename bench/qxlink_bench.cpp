// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the command exchange over a real serial path: qx740-sim on a
// pseudo-terminal, QXLink's own port, pacing and Get_Comm_Data.
#include "cli_figures.h"
#include "data_window_figures.h"
#include "fault_figures.h"
#include "link_figures.h"
#include "load_probe.h"
#include "log_parse_figures.h"
#include "readings_bench.h"
#include "readings_window_figures.h"
#include "records_bench.h"
#include "records_scale_figures.h"
#include "result_word.h"
#include "sim_line.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
// Median time of an "S" exchange over its time on the wire.
double ratioLine(int baud) {
    SimLine line;
    if (!line.open({}, baud))
        return -1;
    const double lineSeconds = (1 + 113) * 10.0 / baud;
    std::vector<double> ratios;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray reply = line.exchange.Get_Comm_Data(MeterCommands::ReadSettings);
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (reply.size() != 113)
            return -1;
        ratios.push_back(seconds / lineSeconds);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

struct Wait {
    double wallSeconds = -1;
    double cpuPerWall = -1;
};

// Waiting on a meter that never answers, until "Wait exceeded".
Wait silentWait() {
    SimLine line;
    if (!line.open({"--fault", "silent"}))
        return {};
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuSeconds();
    const QByteArray result = line.exchange.Get_Comm_Data(MeterCommands::Handshake);
    const double wall = clock.nsecsElapsed() / 1e9;
    if (result != ResultWord::WaitExceeded)
        return {};
    return {wall, (cpuSeconds() - cpuBefore) / wall};
}

// The longest delay a 10 ms user-interface timer sees during a 460-byte exchange.
double uiLagMilliseconds() {
    SimLine line;
    if (!line.open({}, 1200))
        return -1;
    LoadProbe probe(10);
    const QByteArray reply = line.exchange.Get_Comm_Data(MeterCommands::ReadRFTable);
    probe.stop();
    return reply.size() == 460 ? probe.longestLateMs() : -1;
}

// The exchange's own figures.
QJsonObject exchangeFigures() {
    QJsonObject figures;
    for (int baud : {9600, 1200, 150})
        figures[QStringLiteral("ratio_line_%1").arg(baud)] = ratioLine(baud);
    const Wait wait = silentWait();
    figures["cpu_wait"] = wait.cpuPerWall;
    figures["wait_exceeded_s"] = wait.wallSeconds;
    figures["ui_lag_ms"] = uiLagMilliseconds();
    return figures;
}
} // namespace

// With names of groups (`qxlink-bench cli records`), only those run.
int main(int argc, char *argv[]) {
    // The link-down figure, the readings chart and the data window need widgets, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<std::pair<QString, QJsonObject (*)()>> groups{
        {QStringLiteral("exchange"), exchangeFigures},
        {QStringLiteral("link"), linkFigures},
        {QStringLiteral("records"), recordsFigures},
        {QStringLiteral("records_scale"), recordsScaleFigures},
        {QStringLiteral("data_window"), dataWindowFigures},
        {QStringLiteral("readings"), readingsFigures},
        {QStringLiteral("log_parse"), logParseFigures},
        {QStringLiteral("readings_window"), readingsWindowFigures},
        {QStringLiteral("fault"), faultFigures},
        {QStringLiteral("cli"), cliFigures}};
    const QStringList chosen = app.arguments().mid(1);
    QJsonObject figures;
    std::printf("%-28s %12s\n", "figure", "value");
    for (const auto &[name, measure] : groups) {
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        const QJsonObject group = measure();
        for (auto figure = group.begin(); figure != group.end(); ++figure) {
            figures[figure.key()] = figure.value();
            std::printf("%-28s %12.3f\n", qPrintable(figure.key()), figure.value().toDouble());
        }
    }
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
    return 0;
}
