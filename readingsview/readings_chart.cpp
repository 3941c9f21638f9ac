// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_chart.h"

#include "local_clock.h"
#include "reading_spans.h"
#include "readings_decimation.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

const QColor ReadingColour(0x1f, 0x5f, 0xa8);
// The plot's size until the chart is first laid out.
const QSizeF PlotBeforeLayout(1000, 500);
// Dots are 5 pixels across: one left out on a cell this size hides (nearly)
// under another.
constexpr qreal DotCellPixels = 3;

// A dot drawn as an image rather than as an item of its own: a log read
// with the wrong log interval has every reading alone, and tens of thousands of
// marker items would take seconds to draw.
QImage dotImage() {
    QImage dot(5, 5, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ReadingColour);
    painter.drawEllipse(QRectF(0, 0, 5, 5));
    return dot;
}

struct Axes {
    QDateTimeAxis *time;
    QValueAxis *value;
};

void attach(QChart &chart, QXYSeries *series, const Axes &axes, bool inLegend) {
    chart.addSeries(series);
    series->attachAxis(axes.time);
    series->attachAxis(axes.value);
    if (!inLegend) {
        for (QLegendMarker *marker : chart.legend()->markers(series))
            marker->setVisible(false);
    }
}

// Draws in `series` what `pick` chooses of its points for the part of the
// readings shown and the plot's size in pixels, and again whenever either
// changes: a long log then costs no more to draw, zoom or pan than a short one.
template <typename Pick>
void drawPicked(QChart &chart, QXYSeries &series, const Axes &axes, Pick pick) {
    auto redraw = [&chart, &series, axes, pick] {
        const QRectF shown(
            QPointF(double(axes.time->min().toMSecsSinceEpoch()), axes.value->min()),
            QPointF(double(axes.time->max().toMSecsSinceEpoch()), axes.value->max()));
        const QSizeF plot = chart.plotArea().size();
        series.replace(pick(shown, plot.width() >= 1 ? plot : PlotBeforeLayout));
    };
    redraw();
    QObject::connect(&chart, &QChart::plotAreaChanged, &series, redraw);
    QObject::connect(axes.time, &QDateTimeAxis::rangeChanged, &series, redraw);
    QObject::connect(axes.value, &QValueAxis::rangeChanged, &series, redraw);
}

// One line for each stretch without a gap; readings alone between gaps as dots.
// The axes have their ranges already.
void addReadings(QChart &chart, const QList<LogReading> &records, const QList<qint64> &x,
                 const ReadingsChartOptions &options, const Axes &axes) {
    const QList<ReadingSpan> spans = readingSpans(records, options.limits.logIntervalSeconds);
    const QString name = QCoreApplication::translate("ReadingsChart", "Readings (ppm)");
    bool named = false;
    QList<QPointF> stretch, alone;
    for (qsizetype i = 0; i < records.size(); ++i) {
        stretch.append(QPointF(double(x[i]), records[i].ppm));
        if (!spans[i].gapAfter && i + 1 < records.size())
            continue;
        if (stretch.size() == 1) {
            alone.append(stretch.first());
        } else {
            auto *line = new QLineSeries;
            line->setName(name);
            line->setPen(QPen(ReadingColour, 1.5));
            attach(chart, line, axes, !named);
            drawPicked(chart, *line, axes, [stretch](const QRectF &shown, QSizeF plot) {
                return decimatedLine(stretch, shown.left(), shown.right(), int(plot.width()));
            });
            named = true;
        }
        stretch.clear();
    }
    auto *dots = new QScatterSeries;
    dots->setName(name);
    dots->setColor(ReadingColour);
    dots->setBorderColor(ReadingColour);
    dots->setMarkerSize(5);
    dots->setLightMarker(dotImage());
    attach(chart, dots, axes, !named && !alone.isEmpty());
    drawPicked(chart, *dots, axes, [alone](const QRectF &shown, QSizeF plot) {
        return decimatedDots(alone, shown, plot, DotCellPixels);
    });
}

void addLevel(QChart &chart, const QString &name, double level, QColor colour, qint64 from,
              qint64 to, const Axes &axes) {
    auto *line = new QLineSeries;
    line->setName(QCoreApplication::translate("ReadingsChart", "%1 %2 ppm")
                      .arg(name, QString::number(level)));
    line->setPen(QPen(colour, 1.5, Qt::DashLine));
    line->append(double(from), level);
    line->append(double(to), level);
    attach(chart, line, axes, true);
}

} // namespace

std::unique_ptr<QChart> makeReadingsChart(const QList<LogReading> &records,
                                          const ReadingsChartOptions &options) {
    auto chart = std::make_unique<QChart>();
    chart->legend()->setAlignment(Qt::AlignBottom);
    Axes axes{new QDateTimeAxis, new QValueAxis};
    // Short enough for four labels in a small window; the period gives the year.
    axes.time->setFormat(QStringLiteral("d MMM HH:mm"));
    axes.time->setTickCount(4);
    axes.time->setTitleText(QCoreApplication::translate("ReadingsChart", "Meter clock"));
    axes.value->setTitleText(QCoreApplication::translate("ReadingsChart", "ppm"));
    chart->addAxis(axes.time, Qt::AlignBottom);
    chart->addAxis(axes.value, Qt::AlignLeft);

    LocalClock clock;
    QList<qint64> x;
    x.reserve(records.size());
    double lowest = 0, highest = std::max(options.limits.peakAlarm, options.limits.stelAlarm);
    for (const LogReading &record : records) {
        x.append(clock.msecsSinceEpoch(record.clock));
        lowest = std::min(lowest, record.ppm);
        highest = std::max(highest, record.ppm);
    }
    const qint64 first = x.isEmpty() ? 0 : *std::min_element(x.begin(), x.end());
    const qint64 last = x.isEmpty() ? 0 : *std::max_element(x.begin(), x.end());
    // A single reading still gets a minute of axis.
    const qint64 end = std::max(last, first + 60000);

    axes.time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(end));
    if (options.recorderRange > 0) {
        axes.value->setRange(std::min(lowest, 0.0), options.recorderRange);
    } else {
        axes.value->setRange(lowest, highest > lowest ? highest * 1.05 : lowest + 1);
        axes.value->applyNiceNumbers();
    }
    addReadings(*chart, records, x, options, axes);
    addLevel(*chart, QCoreApplication::translate("ReadingsChart", "Peak alarm"),
             options.limits.peakAlarm, Qt::red, first, end, axes);
    addLevel(*chart, QCoreApplication::translate("ReadingsChart", "STEL alarm"),
             options.limits.stelAlarm, QColor(0xe0, 0x80, 0), first, end, axes);
    return chart;
}
