#include "readings_bench.h"

#include "log_readings.h"
#include "readings_chart.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <ctime>

namespace {

constexpr int RecordCount = 100000;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QByteArray meterLog() {
    QByteArray text = "740QX DATA LOG\r\nINST ID QX000123  USER ID J SMITH\r\n"
                      "  DATE      TIME         PPM\r\n";
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < RecordCount; ++i) {
        text += start.addSecs(60 * i).toString(QStringLiteral("MM/dd/yy  HH:mm:ss")).toLatin1() +
                QByteArray::number(i % 997 / 10.0, 'f', 1).rightJustified(10) + "\r\n";
    }
    return text + '#';
}

} // namespace

ReadingsFigures parseAndChart100k() {
    const QByteArray text = meterLog();
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const LogReadings readings = parseLogReadings(text, QDate(2026, 12, 15));
    ReadingsFigures figures;
    figures.parseSeconds = clock.nsecsElapsed() / 1e9;
    if (readings.records.size() != RecordCount)
        return {};
    clock.restart();
    QGraphicsScene scene;
    QChart *chart = makeReadingsChart(readings.records, {{100, 50, 60}, 0}).release();
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, 960, 540));
    QImage image(960, 540, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    scene.render(&painter);
    figures.chartSeconds = clock.nsecsElapsed() / 1e9;
    figures.cpuSeconds = threadCpuSeconds() - cpuBefore;
    return figures;
}
