// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readings_chart.h"

#include <QByteArray>

class QPagedPaintDevice;

// A report of the readings on one or two pages: instrument, user, period, the
// exposure summary, the chart and how the figures are worked out.

// Its title, which also names the document.
QString readingsReportTitle();

// Draws the report on `device` (a PDF writer, a printer) from its first page,
// within its margins, and ends the document; `readAs` says how the log was
// read. False when nothing could be drawn.
bool paintReadingsReport(QPagedPaintDevice &device, const QList<LogReading> &records,
                         const ReadingsChartOptions &options, const QString &readAs);

// The report as a PDF; empty when the PDF could not be made.
QByteArray readingsReportPdf(const QList<LogReading> &records, const ReadingsChartOptions &options,
                             const QString &readAs);
