// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_form.h"

#include "chart_box.h"
#include "poll_reply.h"
#include "reading_poll.h"
#include "run_csv_file.h"
#include "run_data_file.h"
#include "whole_file_save.h"
#include "window_placement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

Run_form::Run_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent)
    : QDialog(parent, fixedDialogFlags(Qt::WindowMinimizeButtonHint)), m_defs(defs), m_link(link),
      m_prompts(prompts) {
    setObjectName(QStringLiteral("Run_form"));
    setWindowTitle(tr("Run Window"));
    // The controls have to exist before connectControls wires them and showStatus writes to the
    // chart.
    buildControls();
    connectControls();

    m_scale = Set_Dependent_Values(m_defs.Setup, ChartBox::DrawingArea);
    showStatus(tr("Attempting to communicate."));
    // One poll a second; the first comes a second after the window is built.
    m_timer->start(1000);
    centreOnScreen(*this);
}

void Run_form::connectControls() {
    connect(m_timer, &QTimer::timeout, this, &Run_form::pollTick);
    connect(m_stop, &QPushButton::clicked, this, &Run_form::stopOrGo);
    connect(m_clear, &QPushButton::clicked, this, &Run_form::clearReadings);
    connect(m_save, &QPushButton::clicked, this, &Run_form::saveReadings);
    connect(m_export, &QPushButton::clicked, this, &Run_form::exportReadings);
    connect(m_exit, &QPushButton::clicked, this, &Run_form::exitWindow);
    connect(m_back1, &QPushButton::clicked, this, [this] { scroll(&RunSeries::back, 1); });
    connect(m_back60, &QPushButton::clicked, this, [this] { scroll(&RunSeries::back, 60); });
    connect(m_forward1, &QPushButton::clicked, this, [this] { scroll(&RunSeries::forward, 1); });
    connect(m_forward60, &QPushButton::clicked, this, [this] { scroll(&RunSeries::forward, 60); });
    // Only sets the flag: the view jumps to the newest reading when the next one is stored.
    connect(m_follow, &QPushButton::clicked, this, [this] { m_series.follow(); });
    for (QCheckBox *alarm : {m_peak, m_stel}) {
        // Either box sends both states, because showAlarmLines sets the two lines together.
        connect(alarm, &QCheckBox::toggled, this,
                [this] { m_chart->showAlarmLines(m_stel->isChecked(), m_peak->isChecked()); });
    }
}

void Run_form::pollTick() {
    // The timer keeps running while the poll is stopped, so a stopped tick only rewrites the label
    // and Go needs no timer restart.
    if (m_stopped) {
        showStatus(tr("Stopped!"));
        return;
    }
    // The exchange serves events while it waits: the window may be closed and,
    // shown modelessly, deleted before it returns.
    const QPointer<Run_form> alive(this);
    const PolledReading polled = pollReading(m_link.exchange);
    // alive turns null when the window is deleted; no member may be touched after that, not even
    // to stop the timer.
    if (!alive)
        return;
    // The failure is checked before the value, which is 0 then and must not be stored. The poll
    // stays stopped until Go.
    if (polled.failure) {
        stopPolling();
        showStatus(*polled.failure);
        return;
    }
    storeReading(polled);
}

// A full series takes no more: the reading is dropped and the label keeps the last one.
void Run_form::storeReading(const PolledReading &polled) {
    // The series holds 1800 readings, half an hour at one a second; the 1801st is refused and ends
    // the poll.
    if (!m_series.append(polled.value, m_clock())) {
        stopPolling();
        return;
    }
    const QString status = readingStatusText(polled.reply, m_defs.Setup.European != 0);
    if (isMinimised())
        setWindowTitle(status);
    // While the user looks back, new readings are stored without moving the view; the label still
    // shows the newest.
    if (m_series.FollowLatest()) {
        m_series.viewNewest();
        repaintChart();
    }
    showStatus(status);
}

void Run_form::stopPolling() {
    m_stopped = true;
    m_stop->setText(tr("&Go"));
}

// The label is left alone on Stop: the next tick says "Stopped!".
void Run_form::stopOrGo() {
    if (!m_stopped) {
        stopPolling();
    } else if (m_series.isFull()) {
        // Resuming with a full series would stop again at the next reading, so the readings have
        // to be cleared first.
        m_prompts.message(tr("Press clear to continue."), UserPrompts::Icon::None,
                          UserPrompts::Buttons::Ok);
    } else {
        m_stopped = false;
        m_stop->setText(tr("&Stop"));
        showStatus(tr("Attempting to communicate."));
        // Handles pending events now, so the new texts can be painted before this slot returns.
        QCoreApplication::processEvents();
    }
}

void Run_form::scroll(void (RunSeries::*move)(int), int steps) {
    (m_series.*move)(steps);
    // The series does not tell the chart about a new view, so each move needs a repaint.
    repaintChart();
}

void Run_form::repaintChart() {
    m_chart->update();
}

void Run_form::showStatus(const QString &text) {
    m_chart->setReadingText(text);
}

bool Run_form::isMinimised() const {
    return windowState().testFlag(Qt::WindowMinimized);
}

// The file holds the readings stored when the dialog closes; the poll goes on.
void Run_form::saveReadings() {
    saveText(UserPrompts::FileRequest::toSave(tr("Save Data File as text"), QStringLiteral("txt"),
                                              tr("Text file (*.txt)|*.txt|All files (*.*)|*.*")),
             [this] {
                 // Runs after the file dialog has closed, so the date is that of saving. The
                 // decimal point follows the PC's locale, unlike the CSV export.
                 return runDataText(m_series, m_defs.Setup.RecorderRange.text(), m_clock().date(),
                                    QLocale().decimalPoint());
             });
}

void Run_form::exportReadings() {
    saveText(UserPrompts::FileRequest::toSave(tr("Export Readings as CSV"), QStringLiteral("csv"),
                                              tr("CSV file (*.csv)|*.csv|All files (*.*)|*.*")),
             [this] { return runCsvText(m_series); });
}

// The content comes as a function so that it is built only once a path is chosen; on cancel it is
// not called. Both outcomes of the save are told in a box whose answer goes to MsgAnswer.
void Run_form::saveText(const UserPrompts::FileRequest &request,
                        const std::function<QByteArray()> &text) {
    const QString path = m_prompts.saveFileName(request);
    if (path.isEmpty())
        return;
    if (const std::optional<QString> error = saveWholeFile(path, text())) {
        m_defs.MsgAnswer =
            m_prompts.message(tr("The file %1 could not be saved: %2").arg(path, *error),
                              UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
        return;
    }
    m_defs.MsgAnswer = m_prompts.message(tr("File saved as %1").arg(path), UserPrompts::Icon::None,
                                         UserPrompts::Buttons::Ok);
    QCoreApplication::processEvents();
}

// Clearing leaves the poll stopped: it resumes with Go.
void Run_form::clearReadings() {
    m_defs.MsgAnswer =
        m_prompts.message(tr("This will erase all data. Continue?"), UserPrompts::Icon::Question,
                          UserPrompts::Buttons::OkCancel);
    // Anything but OK leaves the readings and the poll as they were.
    if (m_defs.MsgAnswer != UserPrompts::AnswerOk)
        return;
    // Also moves the view to 0 and turns following on, so after Go the chart tracks the newest
    // reading again.
    m_series.clear();
    stopPolling();
    repaintChart();
}

// Asked whether or not the readings were saved.
void Run_form::exitWindow() {
    if (m_series.ReadingCount() != 0) {
        m_defs.MsgAnswer =
            m_prompts.message(tr("Data will be lost... Continue?"), UserPrompts::Icon::Question,
                              UserPrompts::Buttons::OkCancel);
        if (m_defs.MsgAnswer != UserPrompts::AnswerOk)
            return;
    }
    Do_Exit();
}

void Run_form::Do_Exit() {
    m_timer->stop();
    close();
}

// Back from the minimised state the caption shows the window's name again.
void Run_form::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimised())
        setWindowTitle(tr("Run Window"));
}

// The title bar's close button asks nothing; the poll ends with the window.
void Run_form::closeEvent(QCloseEvent *event) {
    // The title bar's button comes here without Do_Exit, so the timer has to be stopped here too.
    // After Do_Exit it is already stopped, and a second stop does nothing.
    m_timer->stop();
    QDialog::closeEvent(event);
}

// Escape is the Exit button, which asks before readings are lost.
void Run_form::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_exit->click();
        // QDialog's own handling of Escape would reject the dialog without the question, so the
        // event must not reach it.
        return;
    }
    QDialog::keyPressEvent(event);
}
