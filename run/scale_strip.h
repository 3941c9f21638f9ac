// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_scale.h"

#include <QFrame>

// LblOutput: the scale labels right of the chart, the middle three centred on
// the chart's quarter lines. Measured like the chart, so its drawing area is
// the chart's height.
class ScaleStrip : public QFrame {
    Q_OBJECT
public:
    ScaleStrip(const ChartScale &scale, int height, QWidget *parent = nullptr);

    // Top of each label in twips for a font whose "W" is `textHeight` twips high.
    static QList<qreal> labelTops(qreal textHeight);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ChartScale &m_scale;
    int m_height; // pixels standing for the strip's 4500 twips
};
