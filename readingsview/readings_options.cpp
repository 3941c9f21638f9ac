// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_options.h"

#include "wire_forms.h"

namespace {

// An empty logged ID matches no meter, even one whose own ID is blank. Blanks around either ID do
// not count.
bool fromTheSameMeter(const RetrievedSettings &retrieved, const LogReadings &log) {
    const QString logged = loggedInstrument(log);
    return !logged.isEmpty() &&
           QString::fromLatin1(retrieved.setup.InstID.text()).trimmed() == logged.trimmed();
}

} // namespace

ReadingsChartOptions readingsOptions(const SetupRecord &loaded,
                                     const std::optional<RetrievedSettings> &retrieved,
                                     const LogReadings &log, bool toRecorderRange) {
    // `retrieved` is tested before it is dereferenced, so a true fromMeter also allows the uses of
    // `retrieved` below.
    const bool fromMeter = retrieved && fromTheSameMeter(*retrieved, log);
    const SetupRecord &setup = fromMeter ? retrieved->setup : loaded;
    ReadingsChartOptions options;
    options.limits.peakAlarm = wireNumber(setup.PeakAlarm.text(), TextFormat::Number);
    options.limits.stelAlarm = wireNumber(setup.StelAlarm.text(), TextFormat::Number);
    options.limits.unit = log.unit;
    // With the loaded settings alarmLevelsFrom keeps its default, so no meter is given as the
    // source of the levels.
    if (fromMeter)
        options.limits.alarmLevelsFrom = {loggedInstrument(log), retrieved->at};
    // Otherwise recorderRange stays 0 and the chart scales its value axis to the readings.
    if (toRecorderRange)
        options.recorderRange = wireNumber(setup.RecorderRange.text(), TextFormat::Number);
    return options;
}
