// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepared_readings.h"

#include "exposure.h"
#include "read_as_text.h"
#include "reading_intervals.h"

// Works out a log's intervals and spans once and hands them to both the exposure summary and the
// trace, then bundles the results with the records and options. Another TWA period changes only
// the limits, so just the exposure rows and the method text are redone and the rest is carried
// over.
PreparedReadings prepareReadings(const LogReadings &readings, const ReadingsChartOptions &options) {
    const QList<IntervalRun> intervals = readingIntervals(readings.records);
    const QList<ReadingSpan> spans = readingSpans(readings.records, intervals);
    const ExposureSummary summary =
        summariseExposure(readings.records, intervals, spans, options.limits);
    // These values fill PreparedReadings by position, so they must keep the order of its fields.
    return {readings.records,
            options,
            readingsTrace(readings.records, spans),
            readingsIdentity(readings.records),
            exposureRows(summary, options.limits),
            readAsText(readings),
            exposureMethod(options.limits)};
}

PreparedReadings withTwaPeriod(PreparedReadings readings, TwaPeriod period) {
    readings.options.limits.period = period;
    readings.exposure = exposureRows(summariseExposure(readings.records, readings.options.limits),
                                     readings.options.limits);
    readings.method = exposureMethod(readings.options.limits);
    return readings;
}
