// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prepared_readings.h"

#include <QByteArray>

class QPagedPaintDevice;

// A report of the readings on one or two pages: instrument, user, period, the
// exposure summary, the chart and how the figures are worked out.

// Its title, which also names the document.
QString readingsReportTitle();

// Draws the report on `device` (a PDF writer, a printer) from its first page,
// within its margins, and ends the document. False when nothing could be drawn.
bool paintReadingsReport(QPagedPaintDevice &device, const PreparedReadings &readings);

// The report as a PDF; empty when the PDF could not be made.
QByteArray readingsReportPdf(const PreparedReadings &readings);
