// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale_strip.h"

#include "chart_box.h"
#include "chart_colours.h"
#include "window_font.h"

#include <QPainter>

namespace {
// The strip is 4500 twips high: the chart's quarter lines lie at 1125, 2250
// and 3375.
constexpr int StripTwips = 4500;
} // namespace

ScaleStrip::ScaleStrip(const ChartScale &scale, int height, QWidget *parent)
    : QFrame(parent), m_scale(scale), m_height(height) {
    // At 6 points the digits were 5 pixels high.
    setFont(windowFont(QStringLiteral("Small Fonts"), 8));
    // The width is that of a blank and five digits in the font set above, so setFont has to come
    // first.
    setChartBorder(this, QSize(fontMetrics().horizontalAdvance(QStringLiteral(" 99999")), height));
}

// The first label hangs from the top edge, the last stands on the bottom edge and the others are
// centred. With text 300 twips high the tops are 0, 975, 2100, 3225 and 4200.
QList<qreal> ScaleStrip::labelTops(qreal textHeight) {
    return {0, 1125 - textHeight / 2, 2250 - textHeight / 2, 3375 - textHeight / 2,
            StripTwips - textHeight};
}

void ScaleStrip::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.setPen(chartColours(palette()).grid);
    const qreal pixelsPerTwip = qreal(m_height) / StripTwips;
    const QFontMetrics metrics(font());
    const QStringList labels = m_scale.labels();
    const QList<qreal> tops = labelTops(metrics.height() / pixelsPerTwip);
    // drawText wants the baseline, hence the ascent added to each top. There are five tops, so
    // labels() must not give more than five texts.
    for (int i = 0; i < labels.size(); ++i)
        painter.drawText(QPointF(0, tops[i] * pixelsPerTwip + metrics.ascent()), labels[i]);
}
