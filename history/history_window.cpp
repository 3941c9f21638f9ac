// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window.h"

#include "history_rows.h"
#include "plain_text.h"
#include "records_answer.h"
#include "records_csv.h"
#include "records_store.h"
#include "settings_snapshot.h"
#include "timed_status_line.h"
#include "user_prompts.h"
#include "whole_file_save.h"
#include "window_font.h"
#include "window_placement.h"

#include "named_button.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Only marked for translation here; tr(CompareHint) looks it up where it is shown, in
// buildControls and instrumentChosen. The context given must stay the class name, or tr() finds no
// translation.
const char *const CompareHint =
    QT_TRANSLATE_NOOP("HistoryWindow", "Select two settings snapshots and click Compare.");

QTableWidget *table(const QString &objectName, const QString &accessibleName,
                    const QStringList &headers, QWidget *parent) {
    // Starts with no rows and takes its column count from `headers`, so a column is added by
    // adding a header and a text in the matching row function.
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(objectName);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    table->setWordWrap(false);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->verticalHeader()->hide();
    // One fixed row height, measured from the font in force now, so the window's font has to be
    // set before its tables are made.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Events of a meter asked for at a time: a screenful many times over, few
// enough that a page never holds the window up.
constexpr int TimelinePage = 300;
// Events with their payloads written to an export file at a time.
constexpr int ExportPage = 100;

// Adds below the rows already there and leaves those untouched. With 300 rows shown and 120 more
// given, `first` is 300, the table grows to 420 and the new texts fill rows 300 to 419. Columns
// are sized by the first batch alone, so later pages do not shift widths the user is looking at.
void appendRows(QTableWidget *table, const QList<QStringList> &rows) {
    const int first = table->rowCount();
    table->setRowCount(first + int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            // A long path or detail is cut off at the column's edge. Every
            // text here comes from a database others write to as well.
            item->setToolTip(plainToolTip(rows[r][c]));
            // The table takes ownership of the item. The row has to exist by now, which is why the
            // row count is raised before the loop.
            table->setItem(first + r, c, item);
        }
    // Not the last column: sizing it to its contents would stop it filling the table's width.
    if (first == 0)
        for (int c = 0; c + 1 < table->columnCount(); ++c)
            table->resizeColumnToContents(c);
}

void fill(QTableWidget *table, const QList<QStringList> &rows) {
    // Going down to no rows first makes appendRows treat these as a first batch and size the
    // columns afresh.
    table->setRowCount(0);
    appendRows(table, rows);
}

// The place in a meter's history from which the next page goes on, for the timeline and the export
// alike. The id stands beside the time so that two events of the same moment still have different
// keys.
EventKey keyOf(const RecordEvent &event) {
    return {event.at, event.id};
}

// The wire form columns of the comparison.
constexpr int OlderWireColumn = 4;
// Both numbers count from 0 into the headers given to m_diff and the texts of comparedRow; a
// change in that order has to be made here too.
constexpr int NewerWireColumn = 5;

QCheckBox *checkBox(const QString &objectName, const QString &caption, bool checked,
                    QWidget *parent) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    // Set before buildControls connects `toggled`, so the starting state calls no slot.
    box->setChecked(checked);
    return box;
}
} // namespace

// The store and the prompts are kept by reference and must outlive the window. `load` may be an
// empty function; the Load button then stays disabled.
HistoryWindow::HistoryWindow(RecordsStore &store, UserPrompts &prompts, LoadIntoQXLink load,
                             QWidget *parent)
    : QDialog(parent, fixedDialogFlags(Qt::WindowMinimizeButtonHint)), m_store(store),
      m_prompts(prompts), m_load(std::move(load)) {
    setObjectName(QStringLiteral("History_form"));
    setWindowTitle(tr("History"));
    // The controls come before refresh, whose answer fills them.
    buildControls();
    // Room for a comparison's setting, mark and two values beside the meters.
    resize(1040, 720);
    centreOnScreen(*this);
    refresh();
}

void HistoryWindow::buildControls() {
    // Comes first because the tables inherit this font and take their row height from it.
    setFont(dialogFont());
    m_instruments = table(QStringLiteral("tblInstruments"), tr("Instruments"),
                          {tr("Instrument ID"), tr("Last seen"), tr("Events")}, this);
    // chosenInstrument relies on at most one row being selected.
    m_instruments->setSelectionMode(QAbstractItemView::SingleSelection);
    // Minimums that leave the window, buttons and all, on a 960 × 540 screen
    // (1920 × 1080 at twice the scale) without scrolling; it opens larger where
    // there is room.
    m_instruments->setMinimumSize(240, 160);
    m_timeline = table(QStringLiteral("tblTimeline"), tr("Events"),
                       {tr("Time"), tr("Event"), tr("OS user"), tr("User ID"), tr("Port"),
                        tr("Speed"), tr("Details")},
                       this);
    // Several rows can be selected because a comparison needs two of them.
    m_timeline->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_timeline->setMinimumSize(400, 120);
    m_diffCaption = new QLabel(tr(CompareHint), this);
    m_diffCaption->setObjectName(QStringLiteral("lblCompared"));
    m_diffCaption->setTextFormat(Qt::PlainText); // it names stored events
    m_changedOnly = checkBox(QStringLiteral("chkChangedOnly"), tr("C&hanged only"), true, this);
    m_wireForms = checkBox(QStringLiteral("chkWireForms"), tr("Show &wire forms"), false, this);
    m_diff = table(QStringLiteral("tblDiff"), tr("Settings compared"),
                   {tr("Setting"), tr("Changed"), tr("Older"), tr("Newer"), tr("Older wire form"),
                    tr("Newer wire form")},
                   this);
    m_diff->setMinimumSize(400, 140);
    // Every column as wide as its texts, the wire forms scrolling into view.
    m_diff->horizontalHeader()->setStretchLastSection(false);
    // Brings the columns in line with the unchecked box by hand, as its signal is not connected
    // yet.
    showWireForms(false);
    m_status = new TimedStatusLine(dialogFont(), this);
    // Ignoring the text's own width keeps a long message, such as one with a file path, from
    // widening the window.
    m_status->sspStatus()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_btnCompare = namedButton(QStringLiteral("btnCompare"), tr("&Compare"), this);
    m_btnLoad = namedButton(QStringLiteral("btnLoad"), tr("&Load into QXLink"), this);
    m_btnExport = namedButton(QStringLiteral("btnExport"), tr("&Export CSV..."), this);
    m_btnClose = namedButton(QStringLiteral("btnClose"), tr("Cl&ose"), this);
    for (QPushButton *b : {m_btnCompare, m_btnLoad, m_btnExport})
        b->setEnabled(false);
    connect(m_btnCompare, &QPushButton::clicked, this, &HistoryWindow::compareSelected);
    connect(m_btnLoad, &QPushButton::clicked, this, &HistoryWindow::loadSelected);
    connect(m_btnExport, &QPushButton::clicked, this, &HistoryWindow::exportHistory);
    connect(m_btnClose, &QPushButton::clicked, this, &HistoryWindow::reject);
    connect(m_instruments, &QTableWidget::itemSelectionChanged, this,
            &HistoryWindow::instrumentChosen);
    connect(m_timeline, &QTableWidget::itemSelectionChanged, this,
            &HistoryWindow::selectionChanged);
    connect(m_timeline->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &HistoryWindow::timelineScrolled);
    // The slot takes no argument and reads the box itself, so showDiff can call the same method.
    connect(m_changedOnly, &QCheckBox::toggled, this, &HistoryWindow::showChanges);
    connect(m_wireForms, &QCheckBox::toggled, this, &HistoryWindow::showWireForms);

    auto *right = new QVBoxLayout;
    right->addWidget(m_timeline);
    right->addWidget(m_diffCaption);
    auto *diffFilters = new QHBoxLayout;
    diffFilters->addWidget(m_changedOnly);
    diffFilters->addWidget(m_wireForms);
    diffFilters->addStretch();
    right->addLayout(diffFilters);
    right->addWidget(m_diff);
    auto *tables = new QHBoxLayout;
    tables->addWidget(m_instruments);
    tables->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status->sspStatus(), 1);
    for (QPushButton *b : {m_btnCompare, m_btnLoad, m_btnExport, m_btnClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tables);
    layout->addLayout(buttons);

    // Each call puts its second control straight after its first, so the chain is built from the
    // front; a new control needs both its neighbours' calls changed.
    setTabOrder(m_instruments, m_timeline);
    setTabOrder(m_timeline, m_changedOnly);
    setTabOrder(m_changedOnly, m_wireForms);
    setTabOrder(m_wireForms, m_diff);
    setTabOrder(m_diff, m_btnCompare);
    setTabOrder(m_btnCompare, m_btnLoad);
    setTabOrder(m_btnLoad, m_btnExport);
    setTabOrder(m_btnExport, m_btnClose);
}

// Reloads more than the meters: showInstruments ends in instrumentChosen, which starts the
// timeline again at its first page and clears the comparison. If the read fails, what is shown
// stays.
void HistoryWindow::refresh() {
    whenAnswered(
        m_store.instruments(), this,
        [this](const RecordsRead<QList<InstrumentSummary>> &read) { showInstruments(read); });
}

// A problem stands until the next message: the user may look away meanwhile.
void HistoryWindow::showProblem(const QString &text) {
    m_status->setStanding(u' ' + text);
}

void HistoryWindow::showInstruments(const RecordsRead<QList<InstrumentSummary>> &read) {
    if (!read.ok())
        return showProblem(read.error);
    // Taken before m_instrumentRows is replaced, because chosenInstrument looks up the table's
    // current row in that list.
    const QByteArray chosen = chosenInstrument();
    m_instrumentRows = read.value;
    QList<QStringList> rows;
    for (const InstrumentSummary &instrument : m_instrumentRows)
        rows << instrumentRow(instrument);
    // Filling the table and selecting a row would each report a changed selection and ask for a
    // timeline. With the signals held back, the one call at the end does it once.
    const QSignalBlocker quiet(m_instruments);
    fill(m_instruments, rows);
    // The first meter is the fallback when none was chosen or the chosen one is no longer listed.
    int row = 0;
    for (int r = 0; r < m_instrumentRows.size(); ++r)
        if (m_instrumentRows[r].instrumentId == chosen)
            row = r;
    if (!m_instrumentRows.isEmpty())
        m_instruments->selectRow(row);
    // Also runs for an empty list, where it clears the timeline and disables Export.
    instrumentChosen();
}

QByteArray HistoryWindow::chosenInstrument() const {
    const int row = m_instruments->currentRow();
    const QList<QTableWidgetItem *> selected = m_instruments->selectedItems();
    // A current row can remain when nothing is selected, so both are checked. Callers get an empty
    // array when no meter is chosen.
    if (selected.isEmpty() || row < 0 || row >= m_instrumentRows.size())
        return {};
    return m_instrumentRows[row].instrumentId;
}

// Puts back everything that belongs to one meter, then asks for the first page of the new one.
void HistoryWindow::instrumentChosen() {
    const bool chosen = !m_instruments->selectedItems().isEmpty();
    m_btnExport->setEnabled(chosen);
    // The list and the table are emptied together: row n of the table stands for
    // m_timelineRows[n].
    m_timelineRows.clear();
    m_timeline->setRowCount(0);
    m_timelineInstrument = chosen ? chosenInstrument() : QByteArray();
    // A page for the previous meter may still be on its way; left set, the flag would stop the new
    // meter's first page from being asked for.
    m_timelineLoading = false;
    // With no meter chosen there is nothing to read, and this makes loadTimelinePage return at
    // once.
    m_timelineComplete = !chosen;
    // Must change before loadTimelinePage copies it. If a page was asked for under number 4 and
    // the user picks another meter, the number becomes 5 and the answer to 4 is dropped.
    ++m_timelineRequest;
    // While this is empty, showChanges returns early, so toggling "Changed only" leaves the hint
    // standing.
    m_changes.clear(); // a comparison belongs to the meter it was made for
    m_diff->setRowCount(0);
    m_diffCaption->setText(tr(CompareHint));
    selectionChanged();
    loadTimelinePage();
}

void HistoryWindow::loadTimelinePage() {
    // One page at a time: a second request before the first is shown would start from the same
    // last row and add the same events twice.
    if (m_timelineLoading || m_timelineComplete)
        return;
    m_timelineLoading = true;
    // Left without a value for the first page; after that, the key of the last event shown.
    std::optional<EventKey> after;
    if (!m_timelineRows.isEmpty())
        after = keyOf(m_timelineRows.last());
    whenAnswered(m_store.timeline(m_timelineInstrument, after, TimelinePage), this,
                 [this, request = m_timelineRequest](const RecordsRead<QList<RecordEvent>> &read) {
                     // A dropped answer must not reach showTimelinePage, which would clear the
                     // loading flag that now belongs to the newer request.
                     if (request == m_timelineRequest)
                         showTimelinePage(read);
                 });
}

void HistoryWindow::showTimelinePage(const RecordsRead<QList<RecordEvent>> &read) {
    // Cleared before the error check, so that after a failed read the next scroll can ask for the
    // same page again.
    m_timelineLoading = false;
    if (!read.ok())
        return showProblem(read.error);
    // A short page is the last one. With exactly 600 events the pages hold 300, 300 and 0, and the
    // empty third one sets the flag.
    m_timelineComplete = read.value.size() < TimelinePage;
    m_timelineRows += read.value;
    QList<QStringList> rows;
    for (const RecordEvent &event : read.value)
        rows << timelineRow(event);
    appendRows(m_timeline, rows);
    selectionChanged();
}

// The next page once the end of the events shown comes into view.
void HistoryWindow::timelineScrolled() {
    const QScrollBar *bar = m_timeline->verticalScrollBar();
    // Asks one visible page ahead: with a maximum of 280 and a page step of 20, from 260 on. This
    // holds again and again while the user scrolls, and loadTimelinePage turns the surplus calls
    // away.
    if (bar->value() >= bar->maximum() - bar->pageStep())
        loadTimelinePage();
}

// The events come in the order the selection model gives, which need not be by time;
// compareSelected sorts them for that reason.
QList<RecordEvent> HistoryWindow::selectedEvents() const {
    QList<RecordEvent> events;
    for (const QModelIndex &index : m_timeline->selectionModel()->selectedRows())
        if (index.row() < m_timelineRows.size())
            events << m_timelineRows[index.row()];
    return events;
}

void HistoryWindow::selectionChanged() {
    const QList<RecordEvent> events = selectedEvents();
    // The count is tested first, so the indexing after it stays within the list.
    m_btnCompare->setEnabled(events.size() == 2 && isSettingsSnapshot(events[0]) &&
                             isSettingsSnapshot(events[1]));
    m_btnLoad->setEnabled(events.size() == 1 && isLoadable(events[0]) && m_load);
}

void HistoryWindow::compareSelected() {
    QList<RecordEvent> pair = selectedEvents();
    if (pair.size() != 2)
        return;
    // The earlier event becomes "Older", whichever was clicked first.
    std::sort(pair.begin(), pair.end(),
              [](const RecordEvent &a, const RecordEvent &b) { return a.at < b.at; });
    const QUuid newerId = pair[1].id;
    // Both events are read from the store by id, one after the other, and the comparison uses the
    // payloads of those answers. The second read starts only if the first succeeded.
    whenAnswered(m_store.event(pair[0].id), this,
                 [this, newerId](const RecordsRead<RecordEvent> &older) {
                     if (!older.ok())
                         return showProblem(older.error);
                     // `older` is copied into the inner callback, since the reference lasts no
                     // longer than the outer one's call.
                     whenAnswered(m_store.event(newerId), this,
                                  [this, older](const RecordsRead<RecordEvent> &newer) {
                                      if (!newer.ok())
                                          return showProblem(newer.error);
                                      showDiff(older.value, newer.value);
                                  });
                 });
}

void HistoryWindow::showDiff(const RecordEvent &older, const RecordEvent &newer) {
    const QList<SettingsFieldChange> changes = diffSettingsBlocks(older.payload, newer.payload);
    // No changes at all means no settings were found, not that the two are equal: equal settings
    // are listed too, with `differs` unset. The comparison shown before stays in place.
    if (changes.isEmpty())
        return showProblem(tr("These events hold no settings block to compare."));
    m_changes = changes;
    // Relies on the time being the first text of timelineRow.
    m_comparedTimes = {timelineRow(older).first(), timelineRow(newer).first()};
    showChanges();
}

// Draws the table again from m_changes without reading the store, for a new comparison as well as
// for a toggled filter. The check for an empty list also guards the indexing of m_comparedTimes.
void HistoryWindow::showChanges() {
    if (m_changes.isEmpty())
        return;
    const QList<SettingsFieldChange> listed = listedChanges(m_changes, m_changedOnly->isChecked());
    const QString caption =
        tr("Older: %1    Newer: %2").arg(m_comparedTimes[0], m_comparedTimes[1]);
    // m_changes is not empty here, so an empty list means the filter left nothing over. With the
    // filter off, equal settings are listed and the caption stays plain.
    m_diffCaption->setText(listed.isEmpty() ? tr("%1    The same in every setting.").arg(caption)
                                            : caption);
    QList<QStringList> rows;
    for (const SettingsFieldChange &change : listed)
        rows << comparedRow(change);
    // Must come before the marking below, which works on the items made here; row r of the table
    // is listed[r].
    fill(m_diff, rows);
    // Both colours set, so a marked row reads the same on a dark desktop.
    const QColor markedBackground(0xFF, 0xF2, 0xA8);
    for (int r = 0; r < listed.size(); ++r) {
        if (!listed[r].differs)
            continue;
        for (int c = 0; c < m_diff->columnCount(); ++c) {
            // A cell that was never set has no item, so comparedRow has to give a text for each
            // column.
            QTableWidgetItem *item = m_diff->item(r, c);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setBackground(markedBackground);
            item->setForeground(Qt::black);
        }
    }
    m_diff->resizeColumnsToContents(); // again, for the bold rows
}

// The bytes as the block holds them, beside what the dialogs show.
void HistoryWindow::showWireForms(bool shown) {
    for (int c : {OlderWireColumn, NewerWireColumn}) {
        m_diff->setColumnHidden(c, !shown);
        m_diff->resizeColumnToContents(c); // a hidden column was not sized when filled
    }
}

void HistoryWindow::loadSelected() {
    const QList<RecordEvent> events = selectedEvents();
    // The same conditions that enable the button, apart from the kind of event.
    if (events.size() != 1 || !m_load)
        return;
    whenAnswered(m_store.event(events[0].id), this, [this](const RecordsRead<RecordEvent> &read) {
        if (!read.ok())
            return showProblem(read.error);
        // Gets the event just read from the store, not the copy in the timeline's list.
        m_load(read.value);
        m_status->show(tr(" Loaded into QXLink."));
    });
}

void HistoryWindow::exportHistory() {
    if (m_instruments->selectedItems().isEmpty())
        return;
    // Fixed before the file dialog opens and handed on from page to page, so choosing another
    // meter later does not change what this export writes.
    const QByteArray instrument = chosenInstrument();
    const QString path = m_prompts.saveFileName(UserPrompts::FileRequest::toSave(
        tr("Export History"), QStringLiteral("csv"), tr("CSV Files|*.csv|")));
    // An empty path means the user cancelled, so nothing is reported.
    if (path.isEmpty())
        return;
    // Shared because the pages are written in callbacks after this method has returned; each
    // callback holds the writer until its page is done.
    auto file = std::make_shared<WholeFileWriter>(path);
    // Holds a text only when a step failed; each later step runs only while it is empty, so the
    // first failure is the one reported.
    std::optional<QString> problem = file->open();
    if (!problem)
        problem = file->write(csvHeaderLine());
    if (problem)
        return showProblem(tr("%1 could not be saved: %2").arg(path, *problem));
    exportFrom(file, path, instrument, std::nullopt);
}

// Writes the history a page at a time, each page read while the window goes
// on; the file takes its name once the last page is in. A window closed
// meanwhile leaves any earlier file as it was.
void HistoryWindow::exportFrom(const std::shared_ptr<WholeFileWriter> &file, const QString &path,
                               const QByteArray &instrument, const std::optional<EventKey> &after) {
    // Everything the callback needs is captured by copy, as the caller's references may be gone
    // when the answer comes.
    whenAnswered(m_store.history(instrument, after, ExportPage), this,
                 [=, this](const RecordsRead<QList<RecordEvent>> &page) {
                     // Returns without a commit, so a history read in part does not take the
                     // file's name.
                     if (!page.ok())
                         return showProblem(page.error);
                     std::optional<QString> problem = file->write(csvLines(page.value));
                     // A full page may have more behind it, so the next is asked for from its last
                     // event. 250 events come as 100, 100 and 50; 200 come as 100, 100 and an
                     // empty page, which leads to the commit.
                     if (!problem && page.value.size() == ExportPage)
                         return exportFrom(file, path, instrument, keyOf(page.value.last()));
                     if (!problem)
                         problem = file->commit();
                     // Reached by a failed write, which skips both the next page and the commit,
                     // and by a failed commit.
                     if (problem)
                         return showProblem(tr("%1 could not be saved: %2").arg(path, *problem));
                     m_status->show(tr(" History exported to %1").arg(path));
                 });
}
