// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_scale.h"
#include "instrument_link.h"
#include "reading_poll.h"
#include "run_series.h"
#include "setupdef.h"
#include "user_prompts.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class ChartBox;
class QCheckBox;
class QPushButton;
class QTimer;

// "Run Window": polls the meter's reading once a second into a series of up to
// 1800 readings, shows it on a strip chart, and saves it as text. Every opening
// starts a new, empty series; nothing outlives the window.
class Run_form : public QDialog {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    Run_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent = nullptr);

    // The PC clock that dates saved files; the real clock unless replaced.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Disables the poll and closes the window.
    void Do_Exit();

    const RunSeries &series() const { return m_series; }
    const ChartScale &scale() const { return m_scale; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void connectControls();
    void pollTick();
    void storeReading(const PolledReading &polled);
    void stopPolling();
    void stopOrGo();
    void scroll(void (RunSeries::*move)(int), int steps);
    void repaintChart();
    void saveReadings();
    void exportReadings();
    void saveText(const UserPrompts::FileRequest &request, const std::function<QByteArray()> &text);
    void clearReadings();
    void exitWindow();
    void showStatus(const QString &text);
    bool isMinimised() const;

    Setupdef &m_defs;
    InstrumentLink m_link;
    UserPrompts &m_prompts;
    Clock m_clock = &QDateTime::currentDateTime;

    RunSeries m_series;
    ChartScale m_scale;
    bool m_stopped = false;

    ChartBox *m_chart = nullptr;
    QTimer *m_timer = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_back1 = nullptr;
    QPushButton *m_back60 = nullptr;
    QPushButton *m_follow = nullptr;
    QPushButton *m_forward60 = nullptr;
    QPushButton *m_forward1 = nullptr;
    QCheckBox *m_peak = nullptr;
    QCheckBox *m_stel = nullptr;
};
