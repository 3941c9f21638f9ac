// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_chart_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
// Zooming out uses 1 / ZoomStep, so a step in and a step out about the same point cancel.
constexpr qreal ZoomStep = 1.5;
constexpr qreal PanShare = 0.1; // of the plot area, per arrow key
} // namespace

ReadingsChartView::ReadingsChartView(QWidget *parent) : QChartView(parent) {
    setRubberBand(QChartView::HorizontalRubberBand);
    setRenderHint(QPainter::Antialiasing);
    // The key handling needs keyboard focus, which this policy gives on both Tab and a click.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Readings chart"));
    setAccessibleDescription(
        tr("Plus and minus zoom, the arrow keys pan, Home shows all readings."));
}

void ReadingsChartView::replaceChart(QChart *chart) {
    // setChart releases the old chart without deleting it, so it is kept here and deleted once the
    // view no longer uses it. `chart` must not be the one already shown.
    QChart *previous = this->chart();
    setChart(chart);
    delete previous;
}

// Divides the distances from centreX to both sides by `factor`, so the time at centreX stays in
// place. With a plot from 100 to 700, centreX 400 and factor 1.5, the new area runs from 200 to
// 600. A factor below 1 gives an area wider than the plot, which zooms out. Top and height stay,
// so the value axis keeps its range.
void ReadingsChartView::zoomAlongTime(qreal factor, qreal centreX) {
    QRectF area = chart()->plotArea();
    // Taken before setLeft, which holds the right edge and so changes the width.
    const qreal width = area.width() / factor;
    area.setLeft(centreX - (centreX - area.left()) / factor);
    area.setWidth(width);
    chart()->zoomIn(area);
}

void ReadingsChartView::keyPressEvent(QKeyEvent *event) {
    const QRectF area = chart()->plotArea();
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards "+" is Shift with the "=" key, so that key zooms in without Shift too.
    case Qt::Key_Equal:
        zoomAlongTime(ZoomStep, area.center().x());
        break;
    case Qt::Key_Minus:
        zoomAlongTime(1 / ZoomStep, area.center().x());
        break;
    case Qt::Key_Left:
        chart()->scroll(-area.width() * PanShare, 0);
        break;
    case Qt::Key_Right:
        chart()->scroll(area.width() * PanShare, 0);
        break;
    case Qt::Key_Up:
        chart()->scroll(0, area.height() * PanShare);
        break;
    case Qt::Key_Down:
        chart()->scroll(0, -area.height() * PanShare);
        break;
    case Qt::Key_Home:
        chart()->zoomReset();
        break;
    default:
        // Returns without the accept below, so the base class decides what becomes of other keys.
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReadingsChartView::wheelEvent(QWheelEvent *event) {
    const qreal factor = event->angleDelta().y() > 0 ? ZoomStep : 1 / ZoomStep;
    // The pointer goes from view to scene to chart coordinates, the ones plotArea is given in.
    zoomAlongTime(factor, chart()->mapFromScene(mapToScene(event->position().toPoint())).x());
    event->accept();
}

void ReadingsChartView::mousePressEvent(QMouseEvent *event) {
    const bool pan = event->button() == Qt::MiddleButton ||
                     (event->button() == Qt::LeftButton && event->modifiers() & Qt::ShiftModifier);
    if (!pan) {
        QChartView::mousePressEvent(event);
        return;
    }
    // The base class does not see this press, so no rubber band starts; moves and the release are
    // kept from it as well while m_panning is set.
    m_panning = true;
    m_lastPan = event->position();
    event->accept();
}

void ReadingsChartView::mouseMoveEvent(QMouseEvent *event) {
    if (!m_panning) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    const QPointF moved = event->position() - m_lastPan;
    // The signs differ because screen y grows downwards while values grow upwards: this way the
    // readings follow the pointer.
    chart()->scroll(-moved.x(), moved.y());
    m_lastPan = event->position();
    event->accept();
}

void ReadingsChartView::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_panning) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    m_panning = false;
    event->accept();
}
