// SPDX-License-Identifier: GPL-3.0-or-later
// Dat_form's "Readings" tab beside the text box, and the File menu items that
// export the readings as CSV or a PDF report or print the report.
#include "dat_form.h"
#include "log_text_view.h"
#include "readings_csv.h"
#include "readings_options.h"
#include "readings_report.h"
#include "readings_view.h"
#include "whole_file_save.h"

#include <QMenu>
#include <QPrinter>
#include <QTabWidget>

namespace {
// Place of the readings among the tabs, counted from 0. It follows from the order of the addTab
// calls in buildTabs, so the two must change together.
constexpr int ReadingsTab = 1;
} // namespace

// m_txtoutput must exist before the call, since it becomes the first tab and the source of the
// textChanged signal.
QWidget *Dat_form::buildTabs() {
    m_readings = new ReadingsView;
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabsData"));
    m_tabs->addTab(m_txtoutput, tr("&Text"));
    m_tabs->addTab(m_readings, tr("&Readings"));
    // Reading a large log takes a moment: only when the readings are looked at.
    connect(m_txtoutput, &LogTextView::textChanged, this, [this] { m_readingsStale = true; });
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &Dat_form::showReadingsIfCurrent);
    return m_tabs;
}

void Dat_form::addReadingsItems(QMenu *menu) {
    // The second action from the end, so the list must hold two or more. Each insertion lands
    // directly before it, which keeps the separator and the items in the order of the calls below.
    QAction *beforeExit = m_mnuFileItem[m_mnuFileItem.size() - 2];
    auto add = [&](const QString &caption, const QString &name, void (Dat_form::*slot)()) {
        auto *item = new QAction(caption, menu);
        item->setObjectName(name);
        item->setEnabled(false);
        connect(item, &QAction::triggered, this, slot);
        menu->insertAction(beforeExit, item);
        m_readingsItems.append(item);
    };
    menu->insertSeparator(beforeExit);
    add(tr("Export &CSV…"), QStringLiteral("mnuExportCsv"), &Dat_form::exportCsv);
    add(tr("&Report…"), QStringLiteral("mnuReport"), &Dat_form::saveReport);
    add(tr("Pr&int Report…"), QStringLiteral("mnuPrintReport"), &Dat_form::printReport);
}

void Dat_form::showReadingsIfCurrent() {
    // Moving between tabs with unchanged text costs nothing: the flag stays false after a reading
    // until the text changes again.
    if (m_tabs->currentIndex() == ReadingsTab && m_readingsStale)
        readReadings();
}

// Away from the window, on what the window holds now: the box's bytes as
// they stand (shared, not copied) and a copy of the settings.
void Dat_form::readReadings() {
    m_readings->showWhenPrepared([text = m_txtoutput->logText().bytes(), loaded = m_setup,
                                  retrieved = m_retrievedSettings, today = QDate::currentDate()] {
        // The options depend on the parsed readings, so parsing has to come first. The date is the
        // one at the time of the request, not when this runs.
        const LogReadings readings = parseLogReadings(text, today);
        return prepareReadings(readings, readingsOptions(loaded, retrieved, readings, true));
    });
    // Cleared when the work is handed over, not when it is done. Text that arrives meanwhile sets
    // it again, so the next request reads anew.
    m_readingsStale = false;
}

PreparedReadings Dat_form::freshReadings() {
    // The stale check comes first so that the wait below also covers a reading started here. With
    // current text and nothing under way, the readings at hand are returned at once.
    if (m_readingsStale)
        readReadings();
    if (m_readings->isPreparing()) {
        const BusyHold busy(*this, BusyHold::Input::Taken);
        m_readings->finishPreparing();
    }
    return m_readings->readings();
}

void Dat_form::exportCsv() {
    const PreparedReadings readings = freshReadings();
    // Both arguments are built before the call, so the CSV is complete before the user is asked
    // for a name and is discarded on cancel.
    saveReadingsFile(UserPrompts::FileRequest::toSave(tr("Export readings as CSV"),
                                                      QStringLiteral("csv"),
                                                      tr("CSV File|*.csv|All Files (*.*)|*.*")),
                     readingsCsv(readings.records, readings.options.limits.unit));
}

void Dat_form::saveReport() {
    saveReadingsFile(UserPrompts::FileRequest::toSave(tr("Save readings report"),
                                                      QStringLiteral("pdf"),
                                                      tr("PDF File|*.pdf|All Files (*.*)|*.*")),
                     readingsReportPdf(freshReadings()));
}

void Dat_form::printReport() {
    const PreparedReadings readings = freshReadings();
    const std::unique_ptr<QPrinter> printer = m_printer.choosePrinter(readingsReportTitle(), this);
    if (!printer)
        return;
    bool printed = false;
    {
        // The inner block ends the hold before the message below is shown.
        const BusyHold busy(*this, BusyHold::Input::Taken);
        printed =
            paintReadingsReport(*printer, readings) && printer->printerState() != QPrinter::Error;
    }
    if (printed)
        Status_Output(tr(" Report printed."));
    else
        warn(tr("The report could not be printed on %1.")
                 .arg(printer->outputFileName().isEmpty() ? printer->printerName()
                                                          : printer->outputFileName()));
}

// Without a printer the text cannot go anywhere, but the report can: as a PDF
// file to print elsewhere.
void Dat_form::offerReportWithoutPrinter() {
    const qint16 answer =
        m_prompts.message(tr("The data could not be printed: No default printer is set up.\n\n"
                             "Save the readings as a PDF report instead?"),
                          UserPrompts::Icon::Warning, UserPrompts::Buttons::OkCancel);
    if (answer == UserPrompts::AnswerOk)
        saveReport();
}

void Dat_form::saveReadingsFile(const UserPrompts::FileRequest &request, const QByteArray &bytes) {
    const QString path = m_prompts.saveFileName(request);
    if (path.isEmpty())
        return;
    // No value means saved. Empty bytes count as a failure and do not reach saveWholeFile, so they
    // cannot replace an earlier file with an empty one.
    const std::optional<QString> problem = bytes.isEmpty()
                                               ? std::optional(tr("the file could not be made"))
                                               : saveWholeFile(path, bytes);
    if (problem)
        warn(tr("The readings could not be saved as %1: %2. An earlier file of that "
                "name is unchanged.")
                 .arg(path, *problem));
    else
        Status_Output(tr(" File %1 saved.").arg(path));
}
