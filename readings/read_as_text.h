// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"

#include <QString>

// How a log's text was read, in a few sentences for the window and the
// report: the layout of its readings, what was decided from the whole text,
// and which lines were not understood.
QString readAsText(const LogReadings &readings);
