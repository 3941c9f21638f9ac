/*
 * Builds a chart of meter readings over time, with a dashed line for each of the two alarm levels.
 * The reading clocks are turned into milliseconds first, because both the time range and the
 * points are made from them. The time range must be set before the readings are added, since each
 * series of readings is thinned out against that range as soon as it is made. After that the
 * chart's own signals keep those series up to date. The chart owns the axes and the series, so
 * they all go when it is destroyed.
 */
#include "readings_chart.h"

#include "local_clock.h"
#include "reading_spans.h"
#include "readings_decimation.h"

#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

const QColor ReadingColour(0x1f, 0x5f, 0xa8);
// The plot's width until the chart is first laid out.
constexpr int ColumnsBeforeLayout = 1000;

struct Axes {
    QDateTimeAxis *time;
    QValueAxis *value;
};

// The order matters: a series can only be attached to axes of the chart it belongs to, and its
// legend marker exists only once it has been added. The chart takes ownership of the series.
void attach(QChart &chart, QXYSeries *series, const Axes &axes, bool inLegend) {
    chart.addSeries(series);
    series->attachAxis(axes.time);
    series->attachAxis(axes.value);
    if (!inLegend) {
        for (QLegendMarker *marker : chart.legend()->markers(series))
            marker->setVisible(false);
    }
}

// Shows `points` in `series` decimated to the plot's pixel columns over the
// time axis's range, and again whenever the range or the plot's width changes:
// a long log then costs no more to draw, zoom or pan than a short one.
void showDecimated(QChart &chart, QXYSeries &series, const QDateTimeAxis &time,
                   const QList<QPointF> &points) {
    // `points` is captured by copy because the caller clears its list afterwards while this lambda
    // lives on in the connections. The chart, series and axis are captured by reference and must
    // outlive those connections.
    auto redraw = [&chart, &series, &time, points] {
        const int columns = int(chart.plotArea().width());
        series.replace(decimatedLine(points, double(time.min().toMSecsSinceEpoch()),
                                     double(time.max().toMSecsSinceEpoch()),
                                     columns > 0 ? columns : ColumnsBeforeLayout));
    };
    // The first call fills the series; the signals below only report later changes.
    redraw();
    // With the series as context object, both connections end when it is destroyed.
    QObject::connect(&chart, &QChart::plotAreaChanged, &series, redraw);
    QObject::connect(&time, &QDateTimeAxis::rangeChanged, &series, redraw);
}

// One line for each stretch without a gap; readings alone between gaps as dots.
// The time axis has its range already.
void addReadings(QChart &chart, const QList<LogReading> &records, const QList<qint64> &x,
                 const ReadingsChartOptions &options, const Axes &axes) {
    const QList<ReadingSpan> spans = readingSpans(records, options.limits.logIntervalSeconds);
    const QString name = QStringLiteral("Readings (ppm)");
    bool named = false;
    QList<QPointF> stretch, alone;
    for (qsizetype i = 0; i < records.size(); ++i) {
        stretch.append(QPointF(double(x[i]), records[i].ppm));
        // The last reading closes its stretch even without a gap after it; otherwise the final
        // stretch would never be drawn.
        if (!spans[i].gapAfter && i + 1 < records.size())
            continue;
        // A line through one point shows nothing, so a lone reading becomes a dot.
        if (stretch.size() == 1) {
            alone.append(stretch.first());
        } else {
            auto *line = new QLineSeries;
            line->setName(name);
            line->setPen(QPen(ReadingColour, 1.5));
            // Only the first line keeps its legend entry; the other stretches have the same name
            // and would repeat it.
            attach(chart, line, axes, !named);
            showDecimated(chart, *line, *axes.time, stretch);
            named = true;
        }
        stretch.clear();
    }
    auto *dots = new QScatterSeries;
    dots->setName(name);
    dots->setColor(ReadingColour);
    dots->setBorderColor(ReadingColour);
    dots->setMarkerSize(5);
    // The dots get the legend entry only when no line has it. With three lone readings and no
    // line, `named` is still false and the dots carry the name; with no readings at all nothing
    // does.
    attach(chart, dots, axes, !named && !alone.isEmpty());
    showDecimated(chart, *dots, *axes.time, alone);
}

void addLevel(QChart &chart, const QString &name, double level, QColor colour, qint64 from,
              qint64 to, const Axes &axes) {
    auto *line = new QLineSeries;
    line->setName(QStringLiteral("%1 %2 ppm").arg(name, QString::number(level)));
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
    axes.time->setTitleText(QStringLiteral("Meter clock"));
    axes.value->setTitleText(QStringLiteral("ppm"));
    chart->addAxis(axes.time, Qt::AlignBottom);
    chart->addAxis(axes.value, Qt::AlignLeft);

    LocalClock clock;
    QList<qint64> x;
    x.reserve(records.size());
    // Starting from zero and the higher alarm level keeps both alarm lines in view even when all
    // readings are far below them.
    double lowest = 0, highest = std::max(options.limits.peakAlarm, options.limits.stelAlarm);
    for (const LogReading &record : records) {
        x.append(clock.msecsSinceEpoch(record.clock));
        lowest = std::min(lowest, record.ppm);
        highest = std::max(highest, record.ppm);
    }
    // The extremes are searched for, so the records need not be in clock order. An empty list must
    // not reach the searches, whose result could not be dereferenced.
    const qint64 first = x.isEmpty() ? 0 : *std::min_element(x.begin(), x.end());
    const qint64 last = x.isEmpty() ? 0 : *std::max_element(x.begin(), x.end());
    // A single reading still gets a minute of axis.
    const qint64 end = std::max(last, first + 60000);

    axes.time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(end));
    addReadings(*chart, records, x, options, axes);
    addLevel(*chart, QStringLiteral("Peak alarm"), options.limits.peakAlarm, Qt::red, first, end,
             axes);
    addLevel(*chart, QStringLiteral("STEL alarm"), options.limits.stelAlarm, QColor(0xe0, 0x80, 0),
             first, end, axes);
    // A recorder range above zero fixes the top of the axis, whatever the readings are.
    if (options.recorderRange > 0) {
        axes.value->setRange(std::min(lowest, 0.0), options.recorderRange);
    } else {
        // Leaves 5% of headroom: a highest value of 200 gives a top of 210 before rounding to even
        // ticks. When everything is zero, the axis runs from 0 to 1 rather than having no height.
        axes.value->setRange(lowest, highest > lowest ? highest * 1.05 : lowest + 1);
        axes.value->applyNiceNumbers();
    }
    return chart;
}
