// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exposure.h"
#include "log_readings.h"
#include "readings_trace.h"

#include <QChart>
#include <memory>

struct ReadingsChartOptions {
    ExposureLimits limits;
    double recorderRange = 0; // the value axis's top; 0 scales it to the readings
};

// The readings over the meter's clock (shown in the PC's time zone), as lines
// broken at gaps, with the peak and STEL alarm levels as labelled lines. The
// window shows it in a view; the report draws it on a page. The labels carry
// the year when the readings run into another year.
std::unique_ptr<QChart> makeReadingsChart(const ReadingsTrace &trace,
                                          const ReadingsChartOptions &options);
std::unique_ptr<QChart> makeReadingsChart(const QList<LogReading> &records,
                                          const ReadingsChartOptions &options);
