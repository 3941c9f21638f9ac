// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <span>

// The points of a line worth drawing between x = `from` and x = `to` on a plot
// `columns` pixels wide: the points in that span and their neighbours just
// outside it (so the line runs on to the plot's edges), and of each run of
// points falling on one pixel column only the lowest and the highest, in their
// order, and the line's first and last point. What is drawn looks the same,
// peaks included, with at most two points a column (and two more) however
// long the line.
QList<QPointF> decimatedLine(std::span<const QPointF> line, double from, double to, int columns);

// The dots of a scatter worth drawing over `shown` (in the data's units) on a
// plot `plotSize` pixels large: those in `shown`, and of the dots falling on one
// cell `cellPixels` wide and high only the first. A dot left out lies under
// one drawn when the dots are larger than the cells.
QList<QPointF> decimatedDots(std::span<const QPointF> dots, const QRectF &shown, QSizeF plotSize,
                             qreal cellPixels);
