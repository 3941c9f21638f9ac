// SPDX-License-Identifier: GPL-3.0-or-later
#include "dat_form.h"

#include "box_appender.h"
#include "log_fetch.h"
#include "log_text_view.h"
#include "timed_status_line.h"
#include "window_font.h"
#include "window_placement.h"
#include "window_size_memory.h"

#include "named_button.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {
// The key for the remembered size: the constructor looks it up and done() stores under it, so both
// must use the same name.
const QString SizeName = QStringLiteral("DataWindow");
// A frame that can be resized, with a title and a close box; no minimise or
// maximise box.
constexpr Qt::WindowFlags ResizableDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
} // namespace

Dat_form::Dat_form(InstrumentLink link, const SetupRecord &setup, UserPrompts &prompts,
                   TextPrinter &printer, QWidget *parent)
    : QDialog(parent, ResizableDialogFlags), m_link(link), m_setup(setup), m_prompts(prompts),
      m_printer(printer), m_downloadIdlePolls(LogDownload::IdlePolls) {
    setObjectName(QStringLiteral("Dat_form"));
    setWindowTitle(tr("Data Window"));
    setModal(true);
    buildControls();
    // The window as designed, with the box 600 × 340, is the least it can be
    // made; the box or the readings take whatever it grows by.
    m_txtoutput->setMinimumSize(600, 340);
    setMinimumSize(minimumSizeHint());
    // The box's minimum served only to work out the hint above. The window keeps its own minimum,
    // as the layout is set to impose no size constraint, and the box is free to shrink when the
    // note below it appears.
    m_txtoutput->setMinimumSize(0, 0);
    // Opened first with room for the readings: half as large again.
    resize(rememberedWindowSize(SizeName, minimumSize() * 3 / 2).expandedTo(minimumSize()));
    centreOnScreen(*this);
    Status_Output(tr(" Press the Retrieve button to retrieve data."));
    m_txtoutput->clear();
    m_btnRetrieve->setFocus();
}

void Dat_form::buildControls() {
    m_txtoutput = new LogTextView(this);
    m_txtoutput->setObjectName(QStringLiteral("txtoutput"));
    m_txtoutput->setAccessibleName(tr("Data records"));
    // The meter's columns line up only in a fixed-pitch face.
    m_txtoutput->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    m_status =
        new TimedStatusLine(windowFont(QStringLiteral("MS Sans Serif"), 8.25, QFont::Bold), this);
    // A long file name must not widen the window: the line clips it.
    m_status->sspStatus()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_btnRetrieve = namedButton(QStringLiteral("btnRetrieve"), tr("R&etrieve"), this);
    m_btnExit = namedButton(QStringLiteral("btnExit"), tr("E&xit"), this);
    connect(m_btnRetrieve, &QPushButton::clicked, this, &Dat_form::retrieve);
    // Wired to this class's reject(), not straight to closing, so that Exit during a download goes
    // through the same deferred close as the close box.
    connect(m_btnExit, &QPushButton::clicked, this, &Dat_form::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status->sspStatus(), 1);
    bottom->addWidget(m_btnRetrieve);
    bottom->addWidget(m_btnExit);

    m_incompleteNote = new QLabel(
        tr("The log did not reach its end mark (\"#\") before the 740QX fell silent: it may be "
           "incomplete. Retrieve it again before you clear the meter's memory."),
        this);
    m_incompleteNote->setObjectName(QStringLiteral("incompleteNote"));
    m_incompleteNote->setWordWrap(true);
    m_incompleteNote->setTextFormat(Qt::PlainText);
    m_incompleteNote->hide();

    auto *menus = new QMenuBar(this);
    m_mnuFile = menus->addMenu(tr("&File"));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // Fills m_mnuFileItem, which setDownloading() and enableItemsForText() index without a check,
    // so it has to run before either can be called.
    buildFileMenu(m_mnuFile);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    // The window's least size is set from its design, not by the layout.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(buildTabs(), 1);
    layout->addWidget(m_incompleteNote);
    layout->addLayout(bottom);

    setTabOrder(m_txtoutput, m_btnRetrieve);
    setTabOrder(m_btnRetrieve, m_btnExit);
}

void Dat_form::Status_Output(const QString &text) {
    m_status->show(text);
}

// The click that means "Stop" arrives through the event loop served inside download(), which is
// still on the stack. Testing m_download first keeps that click from starting a second download
// nested in the first.
void Dat_form::retrieve() {
    if (m_download) { // the button reads "Stop"
        stopDownload();
        return;
    }
    if (!m_link.Connected) {
        Status_Output(tr(" The Model 740QX is not connected."));
        return;
    }
    download();
}

// Runs a whole fetch before it returns. `fetch` is a local, and m_download points at it only from
// the Downloading step until the loop ends; the button, Escape and the close box use that pointer
// to tell that a download runs and to stop it.
void Dat_form::download() {
    const QString retrieving = tr(" Retrieving data records. Please wait. ");
    LogFetch fetch(m_link.port, m_link.pacer, m_link.exchange, m_downloadIdlePolls);
    // The old text and its note go only at LineTaken, so a fetch refused before that step leaves
    // the window's text as it was. The lambda captures locals by reference, which holds because it
    // is called while run() is on this stack.
    fetch.setStepNotice([&](LogFetch::Step step) {
        switch (step) {
        case LogFetch::Step::LineTaken:
            m_status->setStanding(retrieving);
            m_txtoutput->clear();
            showLogIncomplete(false);
            break;
        case LogFetch::Step::Draining:
            m_status->setStanding(QLatin1Char(' ') + LineQuiet::drainingText());
            break;
        case LogFetch::Step::Drained:
            m_status->setStanding(retrieving);
            break;
        case LogFetch::Step::Downloading:
            m_download = &fetch;
            setDownloading(true);
            break;
        }
    });
    BoxAppender box([this](const QByteArray &bytes) { m_txtoutput->append(bytes); });
    const LogFetch::Outcome outcome = fetch.run(box);
    // This return skips the clean-up below, so it relies on a refusal coming before the
    // Downloading step, when m_download is still null and the button still reads "Retrieve".
    if (const auto *refusal = std::get_if<LogFetch::Refusal>(&outcome)) {
        showRefusal(*refusal);
        return;
    }
    const DownloadEnd end = std::get<DownloadEnd>(outcome);
    // Comes before the readings are refreshed, so that they are read from the finished text.
    box.finish();
    // Cleared as soon as the loop has ended, so that whatever runs from here on, such as a slot of
    // logDownloaded, finds no download to stop.
    m_download = nullptr;
    setDownloading(false);
    showReadingsIfCurrent();
    switch (end) {
    case DownloadEnd::PortClosed:
        Status_Output(tr(" The link to the 740QX was lost. The data received so far is shown."));
        break;
    case DownloadEnd::Stopped:
        Status_Output(tr(" Download stopped: the text received so far is kept."));
        break;
    // EndMark and Silence both arrive here with the same message; the note shown below is what
    // tells the user that a silent end may be incomplete.
    default:
        Status_Output(tr(" Data retrieved."));
    }
    enableItemsForText();
    showLogIncomplete(end == DownloadEnd::Silence);
    if (end == DownloadEnd::EndMark || end == DownloadEnd::Silence)
        emit logDownloaded(fetch.received(), end == DownloadEnd::EndMark);
    // Comes last, so a requested close waits until the text, the items and the signal are dealt
    // with. The flag is cleared as it is read, so a later download in this window does not close
    // it.
    if (std::exchange(m_closeAfterDownload, false))
        QDialog::reject();
}

void Dat_form::showLogIncomplete(bool incomplete) {
    m_incompleteNote->setVisible(incomplete);
}

void Dat_form::showRefusal(LogFetch::Refusal refusal) {
    switch (refusal) {
    case LogFetch::Refusal::Busy:
        Status_Output(QLatin1Char(' ') + CommandExchange::busyMessage());
        break;
    case LogFetch::Refusal::NotQuiet:
        Status_Output(tr(" 740QX not ready.") + QLatin1Char(' ') + LineQuiet::notQuietReason());
        break;
    case LogFetch::Refusal::NotReady:
        Status_Output(tr(" 740QX not ready."));
        break;
    }
}

// Only asks the loop to stop. The button, the status line and m_download are put right by
// download() once run() has returned.
void Dat_form::stopDownload() {
    if (m_download)
        m_download->stop();
}

// The download serves the event loop: Retrieve becomes Stop, and the File
// menu keeps only Exit, so that nothing replaces or reads the text under it.
void Dat_form::setDownloading(bool downloading) {
    m_btnRetrieve->setText(downloading ? tr("St&op") : tr("R&etrieve"));
    for (const FileItem item : {OpenItem, SaveItem, PrintItem})
        m_mnuFileItem[item]->setEnabled(!downloading);
    if (!downloading)
        m_btnRetrieve->setFocus();
}

// QDialog sends both accepting and rejecting through done(), so storing the size here covers each
// way of closing the dialog by its result.
void Dat_form::done(int result) {
    rememberWindowSize(SizeName, size());
    QDialog::done(result);
}

// During a download this only notes the wish to close and stops the loop; the closing itself is
// the last step of download(). Closing at once would let the caller destroy the window while that
// function still uses it.
void Dat_form::reject() {
    if (!m_download) {
        QDialog::reject();
        return;
    }
    m_closeAfterDownload = true;
    stopDownload();
}

// The hourglass stands over the whole program, as the window is modal.
void Dat_form::setHourglass(bool on) {
    // Qt keeps override cursors on a stack, so each call with true needs exactly one with false,
    // or the hourglass stays or another step's cursor is removed.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The event is ignored so that Qt leaves the window open while download() is still running;
// reject() then arranges the close for when it ends.
void Dat_form::closeEvent(QCloseEvent *event) {
    if (!m_download) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    reject();
}

// QDialog takes Escape as reject(), which here would also close the window after the download.
// Catching it first stops the download and leaves the window open with its text; with no download
// running, Escape closes as usual.
void Dat_form::keyPressEvent(QKeyEvent *event) {
    if (m_download && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        stopDownload();
    else
        QDialog::keyPressEvent(event);
}
