// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prepared_readings.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QStackedLayout;
class QTableView;
class ReadingsChartView;
class ReadingsTableModel;

// The readings of a log for the data window: the chart over clock time, the
// table of readings, the exposure summary with its method, and how the text
// was read. A large log is prepared on another thread while the window stays
// in use; after a moment the view says that it is reading.
class ReadingsView : public QWidget {
    Q_OBJECT
public:
    explicit ReadingsView(QWidget *parent = nullptr);

    // `readings.options` come from the settings; the recorder range applies
    // only while its check box is ticked.
    void showReadings(PreparedReadings readings);

    // Runs `prepare` on another thread and shows what it gives, its 8-h TWA
    // over the periods chosen in the view. One asked for while another runs
    // starts when that ends, and only the last is shown.
    void showWhenPrepared(std::function<PreparedReadings()> prepare);
    bool isPreparing() const { return m_preparing; }
    // Waits for the readings being prepared, if any, and shows them.
    void finishPreparing();

    // The readings shown, their options as the chart is drawn now.
    PreparedReadings readings() const;

private:
    void startPreparing(std::function<PreparedReadings()> prepare);
    void prepared();
    void showSummary();
    void redrawChart();
    void periodChosen();
    TwaPeriod chosenPeriod() const;

    PreparedReadings m_readings;
    QFutureWatcher<PreparedReadings> m_preparation;
    bool m_preparing = false;
    std::function<PreparedReadings()> m_next; // asked for while one runs
    QTimer m_progressDelay;
    QStackedLayout *m_pages;
    QWidget *m_content;
    QWidget *m_progress;
    ReadingsChartView *m_chart;
    ReadingsTableModel *m_model;
    QTableView *m_table;
    QGridLayout *m_summaryRows;
    QLabel *m_method;
    QLabel *m_readAs;
    QCheckBox *m_recorderRange;
    QComboBox *m_period;
};
