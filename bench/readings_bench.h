// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Figures of a downloaded log of 100 000 readings, one a minute, as the meter
// sends it: `parse_100k_s` (reading it), `parse_chart_100k_s` (reading it and
// building and drawing its chart once, wall time), `parse_chart_100k_cpu_s`
// (the same in CPU time of this thread: the machine may be busy) and
// `zoom_step_ms` (the median time of a zoom or pan step on the window's chart
// until it has been drawn again).
QJsonObject readingsFigures();
