// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_bar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::optional<int> freeMemoryCount(QByteArrayView reply) {
    QByteArray digits = reply.toByteArray();
    digits.replace(' ', QByteArray());
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), isDigit))
        return std::nullopt;
    bool ok = false;
    const int count = digits.toInt(&ok); // fails beyond int: far beyond 4095
    if (!ok || count > FullMemoryCount)
        return std::nullopt;
    return count;
}

double freeShare(double count) {
    return count / FullMemoryCount;
}

QString percentText(double share) {
    // Bounded first, so that the conversion to an integer is always defined
    // (NaN reads as empty).
    const double bounded = share > 0 ? std::min(share, 1.0) : 0.0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return QStringLiteral("(%1%)").arg(int(std::nearbyint(100.0 * bounded)));
}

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
