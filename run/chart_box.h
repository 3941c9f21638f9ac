// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_scale.h"
#include "run_series.h"

#include <QFrame>

class QLabel;

// GrOutput: the strip chart of the run window, drawn from the series on every
// paint, with the big reading (StatOutput) near its top left corner. Its
// drawing area is the chart's 600 x 300 pixels inside a sunken border.
class ChartBox : public QFrame {
    Q_OBJECT
public:
    // The chart's coordinates run from 0 to 600 across and 0 to 300 down.
    static constexpr QSize DrawingArea{600, 300};

    ChartBox(const RunSeries &series, const ChartScale &scale, QWidget *parent = nullptr);

    void showAlarmLines(bool stel, bool peak);
    // The big reading: one short line, sized to its text.
    void setReadingText(const QString &text);
    QString readingText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void colourTheReading();

    const RunSeries &m_series;
    const ChartScale &m_scale;
    QLabel *m_reading = nullptr;
    bool m_stel = false;
    bool m_peak = false;
};

// The sunken border the chart and its label strip share, so their drawing
// areas line up. One pixel more than the area keeps its right and bottom
// edges visible: a reading of 0 lies on y = 300.
void setChartBorder(QFrame *frame, QSize drawingArea);
