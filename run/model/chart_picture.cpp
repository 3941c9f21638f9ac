// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_picture.h"

#include <algorithm>
#include <cmath>

namespace {
// Readings off the scale are drawn on its edges; the end marker ends the trace.
std::optional<float> plottedValue(float reading, qint16 fullScale) {
    // With a full scale of 100, a reading of 150 becomes 100 and -5 becomes 0, while exactly -99
    // gives no value.
    float value = std::min(reading, float(fullScale));
    if (value < 0) {
        if (value == RunSeries::EndMarker)
            return std::nullopt;
        value = 0;
    }
    return value;
}

// The pen goes back to the whole pixel nearest the mark's foot of the trace.
QPointF snapped(QPointF point) {
    return QPointF(roundHalfEven(point.x()), roundHalfEven(point.y()));
}
} // namespace

QString timeMarkLabel(int index) {
    const int minutes = index / 60;
    const int seconds = index - 60 * minutes;
    QString label = QStringLiteral(" ");
    if (minutes != 0)
        label += QString::number(minutes);
    label += u':' + QString::number(seconds);
    // drawChart passes only multiples of 10, so only 0 needs a second digit: 130 gives " 2:10" and
    // 60 gives " 1:00", but 65 would give " 1:5".
    if (seconds == 0)
        label += u'0';
    return label;
}

ChartPicture drawChart(const RunSeries &series, const ChartScale &scale, bool showStel,
                       bool showPeak) {
    ChartPicture picture;
    const int newest = series.ViewIndex();
    // With newest at 100 the loop runs from 100 down to 40: 61 readings, 60 steps.
    const int lowest = std::max(newest - 60, 0);
    float x = float(ChartPicture::Width);
    QPointF pen;
    int i = newest;
    // The body runs at least once even for an empty series, whose slot 0 holds the end marker and
    // so leaves trace and marks empty.
    do {
        const std::optional<float> value = plottedValue(series.at(i), scale.FullScale);
        if (!value)
            break;
        const float y = scale.heightOf(*value);
        if (i != newest) {
            x -= scale.StepWidth;
            picture.trace.append(QLineF(pen, QPointF(x, y)));
        }
        pen = QPointF(x, y);
        if (i % 10 == 0) {
            picture.marks.append({x, timeMarkLabel(i)});
            // Only the start of the next line is rounded; the line just added keeps its exact end.
            pen = snapped(pen);
        }
        --i;
    } while (i >= lowest);

    if (showStel)
        picture.stelY = scale.heightOf(float(scale.StelLevel));
    if (showPeak)
        picture.peakY = scale.heightOf(float(scale.PeakLevel));
    return picture;
}
