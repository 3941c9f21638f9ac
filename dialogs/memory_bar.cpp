// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_bar.h"

#include <QPainter>
#include <cmath>

// Draws a share as a bar: setShare() keeps it and asks for a repaint, and paintEvent() clips
// barRect() to the widget. The widget is declared opaque, so each paint must fill its whole area.
MemoryBar::MemoryBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IDGRPH"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MemoryBar::setShare(double share) {
    m_share = share;
    m_drawn = true;
    update();
}

QRect MemoryBar::barRect() const {
    if (!m_drawn)
        return {};
    const int h = height();
    // At height 120 a share of 0.25 gives top 90; the box runs to 209 and clipping leaves 30 rows.
    const int top = int(std::lround(h - m_share * h));
    return QRect(QPoint(0, top), QPoint(width() - 1, top + h - 1));
}

QSize MemoryBar::sizeHint() const {
    return {40, 120};
}

void MemoryBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect bar = barRect().intersected(rect());
    if (bar.isEmpty())
        return;
    painter.setPen(LineColour);
    painter.setBrush(FillColour);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}
