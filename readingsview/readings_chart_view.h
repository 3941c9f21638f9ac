// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

// The readings chart in the window, zoomed and panned by mouse or keyboard:
// drag a band to zoom in on it, the wheel zooms, a drag with the middle button
// or with Shift held pans; "+" and "-" zoom, the arrow keys pan, Home shows
// everything again.
class ReadingsChartView : public QChartView {
    Q_OBJECT
public:
    explicit ReadingsChartView(QWidget *parent = nullptr);

    // Takes the chart and deletes the one shown before.
    void replaceChart(QChart *chart);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void zoomAlongTime(qreal factor, qreal centreX);

    bool m_panning = false;
    QPointF m_lastPan;
};
