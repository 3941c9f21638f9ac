// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory_count.h"

#include <QColor>
#include <QRect>
#include <QWidget>

// The picture box IDGRPH: a full-width bar standing on the bottom edge whose
// height is the free share of the box, filled RGB(192,0,0) inside an
// RGB(255,0,0) outline. It draws only the latest share.
class MemoryBar : public QWidget {
    Q_OBJECT
public:
    static inline const QColor FillColour{192, 0, 0};
    static inline const QColor LineColour{255, 0, 0};

    explicit MemoryBar(QWidget *parent = nullptr);

    void setShare(double share);
    double share() const { return m_share; }
    // The box from (0, H - f x H) to (W, H - f x H + H), before clipping to
    // the drawing area; empty while nothing has been drawn.
    QRect barRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_share = 0;
    bool m_drawn = false;
};
