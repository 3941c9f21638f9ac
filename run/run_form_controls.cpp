// SPDX-License-Identifier: GPL-3.0-or-later
// Run_form's controls and their layout.
#include "chart_box.h"
#include "run_form.h"
#include "scale_strip.h"

#include "named_button.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The scroll buttons' captions are arrows: their descriptions say what they do.
QPushButton *scrollButton(const QString &objectName, const QString &caption,
                          const QString &description, QWidget *parent) {
    auto *scroll = namedButton(objectName, caption, parent);
    scroll->setAccessibleDescription(description);
    scroll->setToolTip(description);
    // A QPushButton inside a QDialog is auto-default, so Enter could press it; with this off,
    // Enter does not pick a scroll button as the window's default.
    scroll->setAutoDefault(false);
    return scroll;
}

QCheckBox *checkBox(const QString &objectName, const QString &caption, QWidget *parent) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    return box;
}

QGroupBox *frame(const QString &objectName, QWidget *parent) {
    auto *box = new QGroupBox(parent);
    box->setObjectName(objectName);
    return box;
}

} // namespace

// Creates the child widgets and the poll timer and fills the member pointers, which are nullptr
// until then, so code that uses a button, the chart or the timer has to run later. It connects no
// signal and neither sets the timer's interval nor starts it. Call it once per window: a second
// call would add a second set of children and try to install a second layout.
void Run_form::buildControls() {
    auto *controls = new QGridLayout;
    m_stop = namedButton(QStringLiteral("btnStop"), tr("&Stop"), this);
    m_clear = namedButton(QStringLiteral("btnClear"), tr("&Clear"), this);
    m_save = namedButton(QStringLiteral("btnSave"), tr("S&ave"), this);
    m_export = namedButton(QStringLiteral("btnExport"), tr("Ex&port CSV…"), this);
    m_export->setToolTip(tr("Save each reading with the time of its poll"));
    m_exit = namedButton(QStringLiteral("btnExit"), tr("E&xit"), this);
    controls->addWidget(m_stop, 0, 0);
    controls->addWidget(m_clear, 0, 1);
    controls->addWidget(m_save, 1, 0);
    controls->addWidget(m_exit, 1, 1);
    // Row 2, one row high and two columns wide: this button takes the full width under the other
    // four.
    controls->addWidget(m_export, 2, 0, 1, 2);

    auto *frame2 = frame(QStringLiteral("Frame2"), this);
    m_back1 = scrollButton(QStringLiteral("btnBack1"), QStringLiteral("<"), tr("Back one reading"),
                           frame2);
    m_back60 = scrollButton(QStringLiteral("btnBack60"), QStringLiteral("<<"),
                            tr("Back 60 readings"), frame2);
    m_follow = scrollButton(QStringLiteral("btnFollow"), tr("C&hart"),
                            tr("Follow the newest reading"), frame2);
    m_forward60 = scrollButton(QStringLiteral("btnForward60"), QStringLiteral(">>"),
                               tr("Forward 60 readings"), frame2);
    m_forward1 = scrollButton(QStringLiteral("btnForward1"), QStringLiteral(">"),
                              tr("Forward one reading"), frame2);
    auto *scrolling = new QHBoxLayout(frame2);
    // The order of this list is the order on screen, left to right: the single steps at the outer
    // ends, the 60-reading steps inside them, and the button that follows the newest reading in
    // the middle.
    for (QPushButton *scroll : {m_back1, m_back60, m_follow, m_forward60, m_forward1})
        scrolling->addWidget(scroll);

    auto *frame1 = frame(QStringLiteral("Frame1"), this);
    m_peak = checkBox(QStringLiteral("btnPeak"), tr("Pea&k Alarm"), frame1);
    m_stel = checkBox(QStringLiteral("btnSTEL"), tr("STE&L Alarm"), frame1);
    auto *alarms = new QVBoxLayout(frame1);
    alarms->addWidget(m_peak);
    alarms->addWidget(m_stel);

    m_chart = new ChartBox(m_series, m_scale, this);
    m_chart->setObjectName(QStringLiteral("GrOutput"));
    // The strip gets the chart's drawing height, from which it works out where its labels go;
    // another height would move them off the chart's quarter lines. It keeps a reference to
    // m_scale, not a copy, so each paint shows the labels the scale has at that moment.
    auto *strip = new ScaleStrip(m_scale, ChartBox::DrawingArea.height(), this);
    strip->setObjectName(QStringLiteral("LblOutput"));

    auto *chartRow = new QHBoxLayout;
    chartRow->setSpacing(0);
    // Both widgets are aligned to the top so that they share one upper edge. The labels are placed
    // by their distance from it.
    chartRow->addWidget(m_chart, 0, Qt::AlignTop);
    chartRow->addWidget(strip, 0, Qt::AlignTop);
    chartRow->addStretch();
    auto *controlRow = new QHBoxLayout;
    controlRow->addLayout(controls);
    controlRow->addWidget(frame2);
    controlRow->addWidget(frame1);
    controlRow->addStretch();
    auto *window = new QVBoxLayout(this);
    window->addLayout(chartRow);
    window->addLayout(controlRow);
    // The window takes the size its layout asks for and the user cannot resize it.
    window->setSizeConstraint(QLayout::SetFixedSize);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrPPM"));
}
