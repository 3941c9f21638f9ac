// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Figures of finding the meter and of losing the link: find_meter_s,
// find_meter_ui_lag_ms and link_lost_s.
QJsonObject linkFigures();
