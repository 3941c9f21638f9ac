// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_options.h"

#include "wire_forms.h"

#include <cmath>

ReadingsChartOptions readingsOptions(const SetupRecord &setup, bool toRecorderRange) {
    ReadingsChartOptions options;
    options.limits.peakAlarm = wireNumber(setup.PeakAlarm.text(), TextFormat::Number);
    options.limits.stelAlarm = wireNumber(setup.StelAlarm.text(), TextFormat::Number);
    options.limits.logIntervalSeconds =
        std::llround(wireNumber(setup.LogInterval.text(), TextFormat::MmSs));
    if (toRecorderRange)
        options.recorderRange = wireNumber(setup.RecorderRange.text(), TextFormat::Number);
    return options;
}
