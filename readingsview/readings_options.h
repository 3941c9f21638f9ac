// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"
#include "readings_chart.h"
#include "setup_record.h"

#include <QDateTime>
#include <optional>

// The settings block last read from a meter in this session, and when.
struct RetrievedSettings {
    SetupRecord setup;
    QDateTime at; // the PC's clock
};

// The options for the readings of `log`: the alarm levels and (when
// `toRecorderRange`) the recorder range of the settings read from the meter
// that wrote the log, else of the loaded settings; the unit of the log's
// readings.
ReadingsChartOptions readingsOptions(const SetupRecord &loaded,
                                     const std::optional<RetrievedSettings> &retrieved,
                                     const LogReadings &log, bool toRecorderRange);
