// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_view.h"

#include "readings_chart_view.h"
#include "readings_table_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Reading that takes less is shown without a word about it.
constexpr int ProgressDelayMs = 200;

// Plain text, so that what a log holds is never taken for markup, and what
// accessibility tools read as the label's name; `about` says what it is.
QLabel *textLabel(const QString &text, const QString &about) {
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleDescription(about);
    return label;
}

QLabel *captionLabel(const QString &text) {
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget *progressPage() {
    auto *page = new QWidget;
    auto *bar = new QProgressBar;
    bar->setRange(0, 0); // busy: how long reading takes is not known beforehand
    bar->setAccessibleName(ReadingsView::tr("Reading the log"));
    auto *layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(new QLabel(ReadingsView::tr("Reading the log…")), 0, Qt::AlignHCenter);
    layout->addWidget(bar);
    layout->addStretch();
    return page;
}

} // namespace

// Builds two pages, the content and the progress bar, of which m_pages shows one at a time. The
// widgets made here without a parent get one when they are put into a layout, splitter or scroll
// area.
ReadingsView::ReadingsView(QWidget *parent)
    : QWidget(parent), m_pages(new QStackedLayout(this)), m_content(new QWidget),
      m_progress(progressPage()), m_chart(new ReadingsChartView),
      m_model(new ReadingsTableModel(this)), m_table(new QTableView),
      m_summaryRows(new QGridLayout), m_method(textLabel({}, tr("How the figures are worked out"))),
      m_readAs(textLabel({}, tr("How the log was read"))),
      m_recorderRange(new QCheckBox(tr("&Scale to the recorder range"))), m_period(new QComboBox) {
    // Each item carries its TwaPeriod as an int, which chosenPeriod() reads back. The items go in
    // before currentIndexChanged is connected: the first one added changes the index from -1 to 0,
    // which would otherwise call periodChosen().
    m_period->addItem(tr("each calendar day"), int(TwaPeriod::CalendarDay));
    m_period->addItem(tr("each shift"), int(TwaPeriod::Shift));
    auto *periodLabel = new QLabel(tr("8-h TWA o&ver:"));
    periodLabel->setBuddy(m_period);
    m_period->setAccessibleName(tr("8-h TWA over"));
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Readings"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);

    auto *summary = new QWidget;
    summary->setAccessibleName(tr("Exposure summary"));
    auto *summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addLayout(m_summaryRows);
    summaryLayout->addWidget(m_readAs);
    summaryLayout->addWidget(m_method);
    summaryLayout->addStretch();
    auto *summaryScroll = new QScrollArea;
    summaryScroll->setWidget(summary);
    summaryScroll->setWidgetResizable(true);

    auto *lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(m_table);
    lower->addWidget(summaryScroll);
    lower->setChildrenCollapsible(false);
    lower->setSizes({1, 1}); // in proportion: half each
    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(m_chart);
    split->addWidget(lower);
    split->setSizes({3, 2});

    auto *layout = new QVBoxLayout(m_content);
    layout->addWidget(split);
    auto *options = new QHBoxLayout;
    options->addWidget(m_recorderRange);
    options->addStretch();
    options->addWidget(periodLabel);
    options->addWidget(m_period);
    layout->addLayout(options);
    m_pages->addWidget(m_content);
    m_pages->addWidget(m_progress);
    connect(m_recorderRange, &QCheckBox::toggled, this, &ReadingsView::redrawChart);
    connect(m_period, &QComboBox::currentIndexChanged, this, &ReadingsView::periodChosen);

    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(ProgressDelayMs);
    // The timer only turns to the progress page; prepared() turns back to the content and stops
    // the timer if it is still running.
    connect(&m_progressDelay, &QTimer::timeout, this,
            [this] { m_pages->setCurrentWidget(m_progress); });
    connect(&m_preparation, &QFutureWatcher<PreparedReadings>::finished, this,
            &ReadingsView::prepared);
    // Starts from an empty log, so that the chart, the summary rows and the tab order are set up
    // before any log is shown.
    showReadings(prepareReadings({}, {}));
}

void ReadingsView::showReadings(PreparedReadings readings) {
    // Stored first, because showSummary() and redrawChart() take what they show from m_readings.
    m_readings = std::move(readings);
    m_model->setReadings(m_readings.records, m_readings.options.limits.unit);
    m_table->resizeColumnToContents(0);
    showSummary();
    redrawChart();
}

// At most one preparation runs and at most one waits. With A running, asking for B and then C
// overwrites B in m_next, so B never runs; when A ends, its result is dropped and C starts.
void ReadingsView::showWhenPrepared(std::function<PreparedReadings()> prepare) {
    if (m_preparing)
        m_next = std::move(prepare);
    else
        startPreparing(std::move(prepare));
}

void ReadingsView::startPreparing(std::function<PreparedReadings()> prepare) {
    m_preparing = true;
    // chosenPeriod() is evaluated in the capture, on the calling thread, so the worker never
    // touches the combo box. `prepare` itself runs on the worker and must not use widgets either.
    m_preparation.setFuture(
        QtConcurrent::run([prepare = std::move(prepare), period = chosenPeriod()] {
            PreparedReadings readings = prepare();
            // The figures are worked out again only when the readings came with another period
            // than the one chosen at the start.
            return readings.options.limits.period == period
                       ? readings
                       : withTwaPeriod(std::move(readings), period);
        }));
    // Starting again restarts the delay, so it counts from the latest preparation and not from the
    // first of a chain.
    m_progressDelay.start();
}

// A loop, since prepared() may start another preparation, for a waiting request or a changed
// period. It calls prepared() directly instead of waiting for the event loop to deliver the
// finished signal.
void ReadingsView::finishPreparing() {
    while (m_preparing) {
        m_preparation.waitForFinished();
        prepared();
    }
}

void ReadingsView::prepared() {
    // Its finished signal may come after finishPreparing() took the result.
    if (!m_preparing || !m_preparation.isFinished())
        return;
    // Cleared before the branches below, as startPreparing() sets it again when there is more to
    // do.
    m_preparing = false;
    // A newer request makes this result obsolete, so it is not even fetched. The exchange empties
    // m_next, or the same request would start again each time one ended.
    if (m_next) {
        startPreparing(std::exchange(m_next, {}));
        return;
    }
    PreparedReadings readings = m_preparation.result();
    // Other periods were chosen meanwhile.
    if (readings.options.limits.period != chosenPeriod()) {
        // The log is not read again: the new task hands the same readings back, and
        // startPreparing() puts them over the period chosen now. If that changes once more, this
        // branch is taken again.
        startPreparing([readings = std::move(readings)] { return readings; });
        return;
    }
    m_progressDelay.stop();
    showReadings(std::move(readings));
    m_preparation.setFuture({}); // the readings are held once, in m_readings
    m_pages->setCurrentWidget(m_content);
}

PreparedReadings ReadingsView::readings() const {
    // A copy is changed, so m_readings keeps the recorder range from the settings and ticking the
    // box again brings it back.
    PreparedReadings shown = m_readings;
    if (!m_recorderRange->isChecked())
        shown.options.recorderRange = 0;
    return shown;
}

// Each caption and value a label of its own, so that accessibility tools
// read them as they stand.
void ReadingsView::showSummary() {
    // takeAt() hands over the layout item but not its widget, which still belongs to the parent
    // widget. Both have to be deleted, or the old labels would stay on screen under the new ones.
    while (QLayoutItem *item = m_summaryRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The value labels are new each time, so the tab order is chained afresh: table, values from
    // top to bottom, then the texts and options below. With no rows, m_readAs follows the table
    // directly.
    QWidget *before = m_table;
    int row = 0;
    for (const auto &[caption, value] : m_readings.identity + m_readings.exposure) {
        QLabel *valueLabel = textLabel(value, caption);
        m_summaryRows->addWidget(captionLabel(caption), row, 0);
        m_summaryRows->addWidget(valueLabel, row++, 1);
        setTabOrder(before, valueLabel);
        before = valueLabel;
    }
    m_summaryRows->setColumnStretch(1, 1);
    m_readAs->setText(m_readings.readAs);
    m_method->setText(m_readings.method);
    setTabOrder(before, m_readAs);
    setTabOrder(m_readAs, m_method);
    setTabOrder(m_method, m_recorderRange);
    setTabOrder(m_recorderRange, m_period);
}

TwaPeriod ReadingsView::chosenPeriod() const {
    return TwaPeriod(m_period->currentData().toInt());
}

// The figures again, over the periods chosen, from the readings shown; those
// being prepared get them when they are ready.
void ReadingsView::periodChosen() {
    // While a preparation runs nothing is started here: prepared() compares the period of its
    // result with the one chosen and works the figures out again if they differ.
    if (!m_preparing)
        startPreparing([readings = m_readings] { return readings; });
}

void ReadingsView::redrawChart() {
    // The options come from readings() and not from m_readings, so that an unticked recorder range
    // takes effect. release() gives up the smart pointer's ownership, so the chart has to reach
    // replaceChart() below.
    QChart *chart = makeReadingsChart(m_readings.trace, readings().options).release();
    // The window is small: the plot takes the room a page gives to margins.
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    m_chart->replaceChart(chart);
}
