#pragma once

#include "readings_chart.h"

#include <QByteArray>

// A report of the readings as a PDF of one or two pages: instrument, user,
// period, the exposure summary, the chart and how the figures are worked out.
// Empty when the PDF could not be made.
QByteArray readingsReportPdf(const QList<LogReading> &records, const ReadingsChartOptions &options);
