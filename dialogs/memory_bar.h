// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

// The report dialog's picture of the meter's free logging memory.

// The count that means all of the memory is free.
inline constexpr int FullMemoryCount = 4095;

// The count the meter sent in reply to "C": digits, blanks ignored, from 0 to
// 4095. Anything else ("NOPE", "OKAY", stray bytes of another reply, a number
// out of range) is no count.
std::optional<int> freeMemoryCount(QByteArrayView reply);
// The free share f = count / 4095.
double freeShare(double count);
// "(" + 100 x f rounded to the nearest integer, halves to even, + "%)"; a share
// outside 0 to 1 shows as the nearer end.
QString percentText(double share);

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
