#include "chart_box.h"

#include "chart_picture.h"

#include <QPainter>

namespace {
const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

void horizontalLine(QPainter &painter, const QColor &colour, qreal y, qreal width) {
    painter.setPen(colour);
    painter.drawLine(QLineF(0, y, width, y));
}
} // namespace

void setChartBorder(QFrame *frame, QSize drawingArea) {
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    const int border = 2 * frame->frameWidth() + 1;
    frame->setFixedSize(drawingArea + QSize(border, border));
    frame->setBackgroundRole(QPalette::Base);
    frame->setAutoFillBackground(true);
}

ChartBox::ChartBox(const RunSeries &series, const ChartScale &scale, QWidget *parent)
    : QFrame(parent), m_series(series), m_scale(scale) {
    setChartBorder(this, DrawingArea);
}

void ChartBox::showAlarmLines(bool stel, bool peak) {
    m_stel = stel;
    m_peak = peak;
    update();
}

void ChartBox::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    const qreal width = DrawingArea.width();

    for (qreal quarter : {75, 150, 225})
        horizontalLine(painter, Black, quarter, width);

    const ChartPicture picture = drawChart(m_series, m_scale, m_stel, m_peak);
    // Marks first, so that where a mark crosses the trace the trace stays visible.
    painter.setPen(Black);
    const QFontMetrics metrics(font());
    for (const ChartPicture::TimeMark &mark : picture.marks) {
        painter.drawLine(QLineF(mark.x, ChartPicture::Height, mark.x, 0));
        painter.drawText(QPointF(mark.x, metrics.ascent()), mark.label);
    }
    painter.setPen(Blue);
    painter.drawLines(picture.trace);
    if (picture.stelY)
        horizontalLine(painter, Green, *picture.stelY, width);
    if (picture.peakY)
        horizontalLine(painter, Red, *picture.peakY, width);
}
