// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_scale.h"

#include "text_to_number.h"

#include <algorithm>
#include <cmath>

namespace {
// An alarm above the recorder range is drawn on the top edge.
qint16 alarmLevel(const QByteArray &alarm, qint16 fullScale) {
    const double level = Text_To_Number(alarm);
    return level > fullScale ? fullScale : qint16(roundHalfEven(level));
}
} // namespace

// The default floating-point rounding mode is to nearest, ties to even.
int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

ChartScale Set_Dependent_Values(const SetupRecord &setup, QSize area) {
    ChartScale scale;
    // The parameter dialog stores a zero range, and nothing below 1 gives a
    // usable scale. Four characters never exceed 9999.
    const int range = roundHalfEven(Text_To_Number(setup.RecorderRange.text()));
    scale.FullScale = qint16(std::max(range, 1));
    scale.PeakLevel = alarmLevel(setup.PeakAlarm.text(), scale.FullScale);
    scale.StelLevel = alarmLevel(setup.StelAlarm.text(), scale.FullScale);
    scale.ChartHeight = qint16(area.height());
    scale.StepWidth = float(area.width()) / 60.0f;
    scale.PixelsPerUnit = float(double(scale.ChartHeight) / double(scale.FullScale));
    return scale;
}

QStringList ChartScale::labels() const {
    QStringList texts;
    for (double share : {1.0, 0.75, 0.5, 0.25, 0.0})
        texts << QStringLiteral(" %1").arg(roundHalfEven(FullScale * share));
    return texts;
}
