// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_trace_item.h"

#include "readings_decimation.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace {

const QColor ReadingColour(0x1f, 0x5f, 0xa8);
constexpr qreal LineWidth = 1.5;
constexpr int DotPixels = 5;
// One dot a cell this size: one left out hides (nearly) under one drawn.
constexpr qreal DotCellPixels = 3;
// The points of a line drawn in one piece (see paint()).
constexpr qsizetype PiecePoints = 32;
// Above the grid and the axes, under the alarm levels' lines.
constexpr qreal TraceZ = 3.5;

// Drawn as an image: a log read with the wrong log interval has every
// reading alone, and tens of thousands of ellipses take long to draw.
QImage dotImage() {
    QImage dot(DotPixels, DotPixels, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ReadingColour);
    painter.drawEllipse(QRectF(0, 0, DotPixels, DotPixels));
    return dot;
}

std::span<const QPointF> stretch(const QList<QPointF> &points, qsizetype begin, qsizetype end) {
    return {points.constData() + begin, size_t(end - begin)};
}

} // namespace

QPen readingsTracePen() {
    return QPen(ReadingColour, LineWidth);
}

ReadingsTraceItem::ReadingsTraceItem(ReadingsTrace trace, QChart &chart, QDateTimeAxis &time,
                                     QValueAxis &value)
    : QGraphicsObject(&chart), m_trace(std::move(trace)), m_chart(chart), m_time(time),
      m_value(value), m_dot(dotImage()) {
    setZValue(TraceZ);
    qsizetype begin = 0;
    for (const qsizetype end : std::as_const(m_trace.stretchEnds)) {
        if (end - begin == 1)
            m_alone.append(m_trace.points[begin]);
        begin = end;
    }
    connect(&chart, &QChart::plotAreaChanged, this, [this] { prepareGeometryChange(); });
    connect(&time, &QDateTimeAxis::rangeChanged, this, [this] { update(); });
    connect(&value, &QValueAxis::rangeChanged, this, [this] { update(); });
}

QRectF ReadingsTraceItem::boundingRect() const {
    return m_chart.plotArea();
}

ReadingsTraceItem::Frame ReadingsTraceItem::frame() const {
    return {m_chart.plotArea(),
            QRectF(QPointF(double(m_time.min().toMSecsSinceEpoch()), m_value.min()),
                   QPointF(double(m_time.max().toMSecsSinceEpoch()), m_value.max()))};
}

const ReadingsTraceItem::Drawn &ReadingsTraceItem::drawn() const {
    const Frame now = frame();
    if (m_drawnValid && now == m_drawnFor)
        return m_drawn;
    m_drawn = {};
    const int columns = int(now.plot.width());
    if (columns >= 1 && now.plot.height() >= 1) {
        const QList<QPointF> &points = m_trace.points;
        qsizetype begin = 0;
        for (const qsizetype end : std::as_const(m_trace.stretchEnds)) {
            // Within a stretch the clock never goes back.
            const bool shows = end - begin > 1 && points[begin].x() <= now.shown.right() &&
                               points[end - 1].x() >= now.shown.left();
            if (shows)
                m_drawn.lines.append(decimatedLine(stretch(points, begin, end), now.shown.left(),
                                                   now.shown.right(), columns));
            begin = end;
        }
        m_drawn.dots = decimatedDots(m_alone, now.shown, now.plot.size(), DotCellPixels);
    }
    m_drawnFor = now;
    m_drawnValid = true;
    return m_drawn;
}

void ReadingsTraceItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    const Drawn &drawn = this->drawn();
    const Frame &frame = m_drawnFor;
    if (!(frame.shown.width() > 0) || !(frame.shown.height() > 0))
        return;
    const double xScale = frame.plot.width() / frame.shown.width();
    const double yScale = frame.plot.height() / frame.shown.height();
    auto toPixels = [&](const QPointF &point) {
        return QPointF(frame.plot.left() + (point.x() - frame.shown.left()) * xScale,
                       frame.plot.bottom() - (point.y() - frame.shown.top()) * yScale);
    };
    painter->save();
    painter->setClipRect(frame.plot);
    painter->setPen(readingsTracePen());
    // A decimated line zigzags the height of every pixel column: as one
    // polyline it is one outline crossing itself at every column, which the
    // rasterizer takes tens of milliseconds to fill. Short pieces sharing
    // their end points look the same and take a millisecond or two.
    QPolygonF piece;
    for (const QList<QPointF> &line : drawn.lines) {
        for (qsizetype first = 0; first + 1 < line.size(); first += PiecePoints - 1) {
            piece.clear();
            for (qsizetype i = first; i < std::min(line.size(), first + PiecePoints); ++i)
                piece.append(toPixels(line[i]));
            painter->drawPolyline(piece);
        }
    }
    const QPointF half(DotPixels / 2.0, DotPixels / 2.0);
    for (const QPointF &dot : drawn.dots)
        painter->drawImage(toPixels(dot) - half, m_dot);
    painter->restore();
}
