// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readings_chart.h"
#include "setup_record.h"

// The alarm levels, log interval and (when `toRecorderRange`) the recorder
// range of the settings, for the readings' summary, chart and report.
ReadingsChartOptions readingsOptions(const SetupRecord &setup, bool toRecorderRange);
