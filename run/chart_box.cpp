// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_box.h"

#include "chart_colours.h"
#include "chart_picture.h"
#include "window_font.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {
void horizontalLine(QPainter &painter, const QPen &pen, qreal y, qreal width) {
    painter.setPen(pen);
    painter.drawLine(QLineF(0, y, width, y));
}

// Dashed, so that a peak line drawn over a STEL line of the same level lets
// the green show between its dashes.
QPen peakPen(const QColor &colour) {
    QPen pen(colour);
    pen.setDashPattern({6, 4});
    return pen;
}

QLabel *readingLabel(QWidget *chart) {
    auto *label = new QLabel(chart);
    label->setObjectName(QStringLiteral("StatOutput"));
    label->setTextFormat(Qt::PlainText); // it shows the meter's reply as received
    label->setFont(windowFont(QStringLiteral("MS Sans Serif"), 24));
    // On the chart's background a label would take the palette's text colour.
    label->setForegroundRole(QPalette::WindowText);
    label->move(8, 8);
    return label;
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
    : QFrame(parent), m_series(series), m_scale(scale), m_reading(readingLabel(this)) {
    setChartBorder(this, DrawingArea);
    colourTheReading();
}

void ChartBox::showAlarmLines(bool stel, bool peak) {
    m_stel = stel;
    m_peak = peak;
    update();
}

void ChartBox::setReadingText(const QString &text) {
    m_reading->setText(text);
    m_reading->adjustSize();
    update();
}

QString ChartBox::readingText() const {
    return m_reading->text();
}

void ChartBox::colourTheReading() {
    QPalette palette = m_reading->palette();
    palette.setColor(QPalette::WindowText, chartColours(this->palette()).reading);
    m_reading->setPalette(palette);
}

void ChartBox::changeEvent(QEvent *event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourTheReading();
}

void ChartBox::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    const ChartColours colours = chartColours(palette());
    QPainter painter(this);
    // The grid and the time marks stop short of the reading, which stays legible.
    const QRect keepClear = m_reading->geometry();
    painter.setClipRegion(QRegion(area).subtracted(keepClear));
    painter.translate(area.topLeft());
    const qreal width = DrawingArea.width();

    for (qreal quarter : {75, 150, 225})
        horizontalLine(painter, colours.grid, quarter, width);

    const ChartPicture picture = drawChart(m_series, m_scale, m_stel, m_peak);
    // Marks first, so that where a mark crosses the trace the trace stays visible.
    painter.setPen(colours.grid);
    const QFontMetrics metrics(font());
    for (const ChartPicture::TimeMark &mark : picture.marks) {
        painter.drawLine(QLineF(mark.x, ChartPicture::Height, mark.x, 0));
        const QRect label =
            metrics.boundingRect(mark.label).translated(int(mark.x), metrics.ascent());
        if (!label.translated(area.topLeft()).intersects(keepClear))
            painter.drawText(QPointF(mark.x, metrics.ascent()), mark.label);
    }
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    painter.setPen(colours.trace);
    painter.drawLines(picture.trace);
    if (picture.stelY)
        horizontalLine(painter, colours.stel, *picture.stelY, width);
    if (picture.peakY)
        horizontalLine(painter, peakPen(colours.peak), *picture.peakY, width);
}
