// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readings_trace.h"

#include <QGraphicsObject>
#include <QImage>
#include <QPen>

class QChart;
class QDateTimeAxis;
class QValueAxis;

// The pen of the readings' lines, for the legend to show.
QPen readingsTracePen();

// The readings on a chart's plot area: each stretch between gaps a line, a
// reading alone between gaps a dot. One item draws every stretch, however
// many gaps the log has, and draws only what shows at the range and size of
// the plot (readings_decimation.h), so a long log costs no more to draw, zoom
// or pan than a short one.
class ReadingsTraceItem : public QGraphicsObject {
    Q_OBJECT
public:
    // In the readings' units: x as the time axis counts, y in ppm.
    struct Drawn {
        QList<QList<QPointF>> lines;
        QList<QPointF> dots;
    };

    // A child of `chart`, drawn against its axes `time` and `value`.
    ReadingsTraceItem(ReadingsTrace trace, QChart &chart, QDateTimeAxis &time, QValueAxis &value);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // What is drawn at the range shown now.
    const Drawn &drawn() const;

private:
    struct Frame {
        QRectF plot;  // in pixels
        QRectF shown; // in the readings' units
        bool operator==(const Frame &) const = default;
    };
    Frame frame() const;

    ReadingsTrace m_trace;
    QList<QPointF> m_alone; // the readings alone between gaps
    QChart &m_chart;
    QDateTimeAxis &m_time;
    QValueAxis &m_value;
    QImage m_dot;
    mutable Frame m_drawnFor;
    mutable Drawn m_drawn;
    mutable bool m_drawnValid = false;
};
