// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_readings.h"
#include "readings_chart.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTableView;
class ReadingsChartView;
class ReadingsTableModel;

// The readings of a log for the data window: the chart over clock time, the
// table of readings, the exposure summary with its method, and what could not
// be read.
class ReadingsView : public QWidget {
    Q_OBJECT
public:
    explicit ReadingsView(QWidget *parent = nullptr);

    // `options` come from the settings; the recorder range applies only while
    // its check box is ticked.
    void showReadings(const LogReadings &readings, const ReadingsChartOptions &options);

    const QList<LogReading> &records() const { return m_records; }
    // How the log's text was read, for the report.
    QString readAs() const;
    // The options as the chart is drawn now.
    ReadingsChartOptions chartOptions() const;

private:
    void redrawChart();

    QList<LogReading> m_records;
    ReadingsChartOptions m_options;
    ReadingsChartView *m_chart;
    ReadingsTableModel *m_model;
    QTableView *m_table;
    QLabel *m_summary;
    QLabel *m_method;
    QLabel *m_readAs;
    QCheckBox *m_recorderRange;
};
