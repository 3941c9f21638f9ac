// SPDX-License-Identifier: GPL-3.0-or-later
// Dat_form's File menu: the box's text to and from files, printing, closing.
#include "dat_form.h"
#include "data_text_file.h"
#include "log_text_view.h"

#include <QMenu>

namespace {
const QString TextSuffix = QStringLiteral("txt");
} // namespace

// Separators are kept in m_mnuFileItem as well, so an item's index is its place in `captions`:
// Open 0, Save 2, Print 4, Exit 6, the values of FileItem. Adding or moving a caption means
// changing that enum too.
void Dat_form::buildFileMenu(QMenu *menu) {
    const QStringList captions = {tr("&Open"),         QStringLiteral("-"), tr("&Save"),
                                  QStringLiteral("-"), tr("&Print"),        QStringLiteral("-"),
                                  tr("E&xit")};
    for (int i = 0; i < captions.size(); ++i) {
        QAction *item = captions[i] == u"-" ? menu->addSeparator() : menu->addAction(captions[i]);
        item->setObjectName(QStringLiteral("mnuFileItem") + QString::number(i));
        connect(item, &QAction::triggered, this, [this, i] { fileItemClicked(i); });
        m_mnuFileItem.append(item);
    }
    // There is no text to save or print in a new window; enableItemsForText() turns these on after
    // a load or a download.
    m_mnuFileItem[SaveItem]->setEnabled(false);
    m_mnuFileItem[PrintItem]->setEnabled(false);
    addReadingsItems(menu);
}

void Dat_form::fileItemClicked(int index) {
    switch (index) {
    case OpenItem:
        openFile();
        break;
    case SaveItem:
        saveFile();
        break;
    case PrintItem:
        printText();
        break;
    case ExitItem:
        reject();
        break;
    default:
        break;
    }
}

void Dat_form::openFile() {
    Status_Output(tr(" Load a file."));
    const auto request =
        UserPrompts::FileRequest::toOpen(tr("Load data text file."), TextSuffix,
                                         tr("Text File|*.txt|All Files(*.*)|*.*"), m_lastFileName);
    const QString path = m_prompts.openFileName(request);
    if (path.isEmpty())
        return;
    // Kept even if the read below fails, so the next Open dialog is given the same file name.
    m_lastFileName = path;
    QString problem;
    std::optional<QByteArray> bytes;
    {
        // The inner block ends the hold before a warning or status text is shown, so the message
        // box does not come up over a window that is still held busy.
        const BusyHold busy(*this, BusyHold::Input::Taken);
        bytes = readDataTextFile(path, problem);
        // The box is touched only after the whole file has been read, which is what lets the
        // warning below say that its text was not changed. A loaded file also takes down the note
        // about an incomplete log, which belonged to the old text.
        if (bytes) {
            m_txtoutput->setFileBytes(*std::move(bytes));
            showLogIncomplete(false);
        }
    }
    if (!bytes) {
        warn(problem + tr(" The text in the window was not changed."));
        return;
    }
    Status_Output(tr(" File %1 loaded.").arg(path));
    enableItemsForText();
    showReadingsIfCurrent();
}

// A cancelled dialog gives an empty path and changes nothing but the status line. The chosen name
// is shared with openFile(), whose next dialog is given it.
void Dat_form::saveFile() {
    Status_Output(tr(" Save text to a file."));
    const auto request = UserPrompts::FileRequest::toSave(
        tr("Save data file"), TextSuffix, tr("Text File|*.txt|All Files (*.*)|*.*"));
    const QString path = m_prompts.saveFileName(request);
    if (path.isEmpty())
        return;
    m_lastFileName = path;
    QString problem;
    if (writeDataTextFile(path, m_txtoutput->logText().fileBytes(), problem))
        Status_Output(tr(" File %1 saved.").arg(path));
    else
        warn(problem);
}

// Having no printer is not treated as a failure: the user is offered the report instead, and only
// the remaining outcome shows the printer's reason. As in openFile(), the hold ends before any of
// these messages.
void Dat_form::printText() {
    QString problem;
    TextPrinter::Outcome outcome;
    {
        const BusyHold busy(*this, BusyHold::Input::Taken);
        outcome = m_printer.printText(m_txtoutput->printText(), problem);
    }
    if (outcome == TextPrinter::Outcome::Printed)
        Status_Output(tr(" Data printed."));
    else if (outcome == TextPrinter::Outcome::NoPrinter)
        offerReportWithoutPrinter();
    else
        warn(tr("The data could not be printed: %1").arg(problem));
}

// After a download setDownloading(false) has already turned Save and Print on, so there this adds
// the readings items; after a file is loaded it turns on all of them.
void Dat_form::enableItemsForText() {
    m_mnuFileItem[SaveItem]->setEnabled(true);
    m_mnuFileItem[PrintItem]->setEnabled(true);
    for (QAction *item : std::as_const(m_readingsItems))
        item->setEnabled(true);
}

void Dat_form::warn(const QString &text) {
    m_prompts.message(text, UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
}
