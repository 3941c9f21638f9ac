// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_view.h"

#include "exposure_text.h"
#include "read_as_text.h"
#include "readings_chart_view.h"
#include "readings_table_model.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel *wrappingLabel(const QString &name) {
    auto *label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(name);
    return label;
}

} // namespace

ReadingsView::ReadingsView(QWidget *parent)
    : QWidget(parent), m_chart(new ReadingsChartView), m_model(new ReadingsTableModel(this)),
      m_table(new QTableView), m_summary(wrappingLabel(tr("Exposure summary"))),
      m_method(wrappingLabel(tr("Method"))), m_readAs(wrappingLabel(tr("How the log was read"))),
      m_recorderRange(new QCheckBox(tr("&Scale to the recorder range"))) {
    m_readAs->setTextFormat(Qt::PlainText); // quotes the log's own lines
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Readings"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);

    auto *summary = new QWidget;
    auto *summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addWidget(m_summary);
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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addWidget(m_recorderRange);
    connect(m_recorderRange, &QCheckBox::toggled, this, &ReadingsView::redrawChart);
    showReadings({}, {});
}

void ReadingsView::showReadings(const LogReadings &readings, const ReadingsChartOptions &options) {
    m_records = readings.records;
    m_options = options;
    m_model->setReadings(m_records);
    m_table->resizeColumnToContents(0);
    const ExposureSummary summary = summariseExposure(m_records, options.limits);
    m_summary->setText(
        htmlRows(readingsIdentity(m_records) + exposureRows(summary, options.limits)));
    m_method->setText(exposureMethod(options.limits));
    m_readAs->setText(readAsText(readings));
    redrawChart();
}

QString ReadingsView::readAs() const {
    return m_readAs->text();
}

ReadingsChartOptions ReadingsView::chartOptions() const {
    ReadingsChartOptions options = m_options;
    if (!m_recorderRange->isChecked())
        options.recorderRange = 0;
    return options;
}

void ReadingsView::redrawChart() {
    QChart *chart = makeReadingsChart(m_records, chartOptions()).release();
    // The window is small: the plot takes the room a page gives to margins.
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    m_chart->replaceChart(chart);
}
