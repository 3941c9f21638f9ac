// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exposure_text.h"
#include "log_readings.h"
#include "readings_chart.h"
#include "readings_trace.h"

#include <QString>

// All the Readings view and the report show of a log, worked out at once and
// away from the window: a large log takes a moment.
struct PreparedReadings {
    QList<LogReading> records;
    ReadingsChartOptions options;
    ReadingsTrace trace;
    TextRows identity; // instrument, user, period
    TextRows exposure;
    QString readAs; // how the text was read
    QString method; // how the figures are worked out
};

// Pure, so that it may run on another thread.
PreparedReadings prepareReadings(const LogReadings &readings, const ReadingsChartOptions &options);

// The same readings with their 8-h TWA worked out over other periods.
PreparedReadings withTwaPeriod(PreparedReadings readings, TwaPeriod period);
