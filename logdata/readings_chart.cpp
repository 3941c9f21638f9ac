#include "readings_chart.h"

#include "local_clock.h"
#include "reading_spans.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

const QColor ReadingColour(0x1f, 0x5f, 0xa8);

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

// One line for each stretch without a gap; readings alone between gaps as dots.
void addReadings(QChart &chart, const QList<LogReading> &records, const QList<qint64> &x,
                 const ReadingsChartOptions &options, const Axes &axes) {
    const QList<ReadingSpan> spans = readingSpans(records, options.limits.logIntervalSeconds);
    const QString name = QCoreApplication::translate("ReadingsChart", "Readings (ppm)");
    auto *alone = new QScatterSeries;
    alone->setName(name);
    alone->setColor(ReadingColour);
    alone->setBorderColor(ReadingColour);
    alone->setMarkerSize(5);
    bool named = false;
    QList<QPointF> stretch;
    for (qsizetype i = 0; i < records.size(); ++i) {
        stretch.append(QPointF(double(x[i]), records[i].ppm));
        if (!spans[i].gapAfter && i + 1 < records.size())
            continue;
        if (stretch.size() == 1) {
            alone->append(stretch.first());
        } else {
            auto *line = new QLineSeries;
            line->setName(name);
            line->setPen(QPen(ReadingColour, 1.5));
            line->replace(stretch);
            attach(chart, line, axes, !named);
            named = true;
        }
        stretch.clear();
    }
    attach(chart, alone, axes, !named && alone->count() > 0);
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

    addReadings(*chart, records, x, options, axes);
    addLevel(*chart, QCoreApplication::translate("ReadingsChart", "Peak alarm"),
             options.limits.peakAlarm, Qt::red, first, end, axes);
    addLevel(*chart, QCoreApplication::translate("ReadingsChart", "STEL alarm"),
             options.limits.stelAlarm, QColor(0xe0, 0x80, 0), first, end, axes);

    axes.time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(end));
    if (options.recorderRange > 0) {
        axes.value->setRange(std::min(lowest, 0.0), options.recorderRange);
    } else {
        axes.value->setRange(lowest, highest > lowest ? highest * 1.05 : lowest + 1);
        axes.value->applyNiceNumbers();
    }
    return chart;
}
