// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// Figures of the data window's Readings tab on large files:
// `readings_31mb_s` and `readings_31mb_rss_mb` (the 31 MB test file opened,
// then the Readings tab until it has shown the readings, and the peak
// resident memory meanwhile) and `readings_gaps_20k_s` (20 000 pairs of
// readings with a gap after each: the Readings tab shown, then the PDF
// report made). Needs a QApplication.
QJsonObject readingsWindowFigures();
