// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_bench.h"

#include "log_readings.h"
#include "readings_chart.h"
#include "readings_chart_view.h"
#include "thread_cpu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Makes a meter log in memory, then times parsing it, charting it and stepping through the chart
// with keys. readingsFigures first checks that the parser returned each reading, since the later
// figures mean nothing on a shorter list. The parsed records then feed two separate charts, one
// drawn once into an image and one shown in a view that counts its paints.
constexpr int RecordCount = 100000;
const ReadingsChartOptions Options{{100, 50, {}}, 0};

QByteArray meterLog() {
    QByteArray text = "740QX DATA LOG\r\nINST ID QX000123  USER ID J SMITH\r\n"
                      "  DATE      TIME         PPM\r\n";
    // UTC has no clock changes, so no minute is skipped or repeated. The last reading falls at
    // 10:39 on 11 March 2026.
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < RecordCount; ++i) {
        // The values climb from 0.0 to 99.6 in steps of 0.1 and start again at i = 997.
        text += start.addSecs(60 * i).toString(QStringLiteral("MM/dd/yy  HH:mm:ss")).toLatin1() +
                QByteArray::number(i % 997 / 10.0, 'f', 1).rightJustified(10) + "\r\n";
    }
    return text + '#';
}

void drawOnce(QChart *chart) {
    QGraphicsScene scene;
    scene.addItem(chart); // the scene deletes it
    chart->setGeometry(QRectF(0, 0, 960, 540));
    QImage image(960, 540, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    scene.render(&painter);
}

// The window's chart, counting the times it has been drawn.
class CountedView : public ReadingsChartView {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override {
        // The count goes up after the drawing, so a changed count means that the chart has been
        // painted.
        ReadingsChartView::paintEvent(event);
        ++paints;
    }
};

// Zooms in and out and pans with the keys, each step timed until the view has
// been drawn again.
double medianZoomStepMs(const QList<LogReading> &records) {
    CountedView view;
    view.resize(960, 540);
    view.replaceChart(makeReadingsChart(records, Options).release());
    view.show();
    QList<double> steps;
    // Four zooms in are matched by four out, and three pans left by three right. The view is never
    // zoomed out past where it began.
    for (const int key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Left, Qt::Key_Right, Qt::Key_Plus,
                          Qt::Key_Left, Qt::Key_Minus, Qt::Key_Right, Qt::Key_Minus, Qt::Key_Minus,
                          Qt::Key_Left, Qt::Key_Right, Qt::Key_Plus, Qt::Key_Minus}) {
        QApplication::processEvents(); // nothing left over from the step before
        const int drawn = view.paints;
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        // The key press is handled at once but the repaint may come later through the event loop.
        // A step without a paint in five seconds makes the whole figure -1.
        while (view.paints == drawn && clock.elapsed() < 5000)
            QApplication::processEvents();
        if (view.paints == drawn)
            return -1;
        steps.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(steps.begin(), steps.end());
    // With 14 steps this is index 7, the upper of the two middle values.
    return steps[steps.size() / 2];
}

} // namespace

QJsonObject readingsFigures() {
    const QByteArray text = meterLog();
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const LogReadings readings = parseLogReadings(text, QDate(2026, 12, 15));
    const double parseSeconds = clock.nsecsElapsed() / 1e9;
    if (readings.records.size() != RecordCount)
        return {{"parse_chart_100k_s", -1}};
    drawOnce(makeReadingsChart(readings.records, Options).release());
    // The clock has run on since before the parsing, so this time includes parseSeconds.
    const double parseChartSeconds = clock.nsecsElapsed() / 1e9;
    const double cpuSeconds = threadCpuSeconds() - cpuBefore;
    return {{"parse_100k_s", parseSeconds},
            {"parse_chart_100k_s", parseChartSeconds},
            {"parse_chart_100k_cpu_s", cpuSeconds},
            {"zoom_step_ms", medianZoomStepMs(readings.records)}};
}
