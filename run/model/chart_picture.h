// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_scale.h"
#include "run_series.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

// What the chart shows, in the coordinates of a 600 x 300 pixel area: worked
// out afresh from the series on every paint, so it can be checked without
// looking at pixels.
struct ChartPicture {
    static constexpr qreal Width = 600;
    static constexpr qreal Height = 300;

    struct TimeMark {
        qreal x;       // a vertical line over the full height
        QString label; // elapsed time, printed from the line's top
    };

    QList<QLineF> trace; // from the newest reading leftwards
    QList<TimeMark> marks;
    std::optional<qreal> stelY; // when the STEL line is shown
    std::optional<qreal> peakY; // when the peak line is shown
};

// The time mark's text for reading `index`: " :00", " :10", " 1:00", " 2:10".
QString timeMarkLabel(int index);

// Up to 61 readings ending at the series' view index, newest on the right edge.
ChartPicture drawChart(const RunSeries &series, const ChartScale &scale, bool showStel,
                       bool showPeak);
