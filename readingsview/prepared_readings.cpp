// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepared_readings.h"

#include "exposure.h"
#include "read_as_text.h"

PreparedReadings prepareReadings(const LogReadings &readings, const ReadingsChartOptions &options) {
    const ExposureSummary summary = summariseExposure(readings.records, options.limits);
    return {readings.records,
            options,
            readingsTrace(readings.records, options.limits.logIntervalSeconds),
            readingsIdentity(readings.records),
            exposureRows(summary, options.limits),
            readAsText(readings),
            exposureMethod(options.limits)};
}
