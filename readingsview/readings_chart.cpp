// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_chart.h"

#include "readings_trace_item.h"
#include "shown_number.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace {

// A log of one reading, or of readings a few seconds apart, still gets an
// axis with distinct labels, its readings in the middle.
constexpr double ShortestAxisMs = 10 * 60 * 1000;
// The alarm levels dash alike, the STEL line half a period along: when the two
// levels are equal, the one line shows both colours in turn.
const QList<qreal> LevelDashes{4, 4};
constexpr qreal LevelWidth = 1.5;

struct Axes {
    QDateTimeAxis *time;
    QValueAxis *value;
};

void attach(QChart &chart, QLineSeries *series, const Axes &axes) {
    chart.addSeries(series);
    series->attachAxis(axes.time);
    series->attachAxis(axes.value);
}

void addLevel(QChart &chart, const QString &name, double level, QColor colour, qreal dashOffset,
              const Axes &axes) {
    auto *line = new QLineSeries;
    line->setName(QCoreApplication::translate("ReadingsChart", "%1 %2 ppm")
                      .arg(name, shownNumberLocale().toString(level)));
    QPen pen(colour, LevelWidth);
    pen.setDashPattern(LevelDashes);
    pen.setDashOffset(dashOffset);
    line->setPen(pen);
    line->append(double(axes.time->min().toMSecsSinceEpoch()), level);
    line->append(double(axes.time->max().toMSecsSinceEpoch()), level);
    attach(chart, line, axes);
}

void setTimeRange(QDateTimeAxis &axis, const ReadingsTrace &trace) {
    double from = trace.firstX, to = trace.lastX;
    if (to - from < ShortestAxisMs) {
        const double middle = (from + to) / 2;
        from = middle - ShortestAxisMs / 2;
        to = middle + ShortestAxisMs / 2;
    }
    axis.setRange(QDateTime::fromMSecsSinceEpoch(qint64(from)),
                  QDateTime::fromMSecsSinceEpoch(qint64(to)));
}

void setValueRange(QValueAxis &axis, const ReadingsTrace &trace,
                   const ReadingsChartOptions &options) {
    const double lowest = std::min(trace.lowest, 0.0);
    if (options.recorderRange > 0) {
        axis.setRange(lowest, options.recorderRange);
        return;
    }
    const double highest =
        options.limits.alarmsApply()
            ? std::max({trace.highest, options.limits.peakAlarm, options.limits.stelAlarm})
            : trace.highest;
    axis.setRange(lowest, highest > lowest ? highest * 1.05 : lowest + 1);
    axis.applyNiceNumbers();
}

} // namespace

std::unique_ptr<QChart> makeReadingsChart(const ReadingsTrace &trace,
                                          const ReadingsChartOptions &options) {
    auto chart = std::make_unique<QChart>();
    chart->setLocale(shownNumberLocale());
    chart->setLocalizeNumbers(true); // the value axis's labels
    chart->legend()->setAlignment(Qt::AlignBottom);
    Axes axes{new QDateTimeAxis, new QValueAxis};
    // Short enough for four labels in a small window.
    axes.time->setFormat(trace.spansYears ? QStringLiteral("d MMM yyyy HH:mm")
                                          : QStringLiteral("d MMM HH:mm"));
    axes.time->setTickCount(4);
    axes.time->setTitleText(QCoreApplication::translate("ReadingsChart", "Meter clock"));
    axes.value->setTitleText(unitSymbol(options.limits.unit));
    chart->addAxis(axes.time, Qt::AlignBottom);
    chart->addAxis(axes.value, Qt::AlignLeft);
    setTimeRange(*axes.time, trace);
    setValueRange(*axes.value, trace, options);

    // The readings are drawn by an item of their own; this series only names
    // them in the legend.
    auto *legend = new QLineSeries;
    legend->setName(QCoreApplication::translate("ReadingsChart", "Readings (%1)")
                        .arg(unitSymbol(options.limits.unit)));
    legend->setPen(readingsTracePen());
    attach(*chart, legend, axes);
    new ReadingsTraceItem(trace, *chart, *axes.time, *axes.value);

    // Alarm levels in ppm mean nothing beside readings in another unit.
    if (!options.limits.alarmsApply())
        return chart;
    addLevel(*chart, QCoreApplication::translate("ReadingsChart", "Peak alarm"),
             options.limits.peakAlarm, Qt::red, 0, axes);
    addLevel(*chart, QCoreApplication::translate("ReadingsChart", "STEL alarm"),
             options.limits.stelAlarm, QColor(0xe0, 0x80, 0), LevelDashes.first(), axes);
    return chart;
}

std::unique_ptr<QChart> makeReadingsChart(const QList<LogReading> &records,
                                          const ReadingsChartOptions &options) {
    return makeReadingsChart(readingsTrace(records), options);
}
