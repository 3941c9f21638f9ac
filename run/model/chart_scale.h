// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QSize>
#include <QStringList>

// The chart's scale, worked out once when the run window opens: settings
// changed while it is open take effect at its next opening.
struct ChartScale {
    qint16 FullScale = 1;   // ppm at the top edge
    qint16 PeakLevel = 0;   // ppm of the peak alarm line
    qint16 StelLevel = 0;   // ppm of the STEL alarm line
    qint16 ChartHeight = 0; // pixels
    float StepWidth = 0;    // pixels between neighbouring readings
    float PixelsPerUnit = 0;

    // Height in the chart of `ppm`: 0 on the bottom edge, FullScale on the top.
    float heightOf(float ppm) const { return float(ChartHeight) - PixelsPerUnit * ppm; }
    // The label strip's texts, top to bottom: full, three quarters, half, a quarter, 0.
    QStringList labels() const;
};

// The scale for a chart area of `area` pixels from the recorder range and the
// alarm levels in `setup`.
ChartScale Set_Dependent_Values(const SetupRecord &setup, QSize area);

// To the nearest integer, halves to even.
int roundHalfEven(double value);
