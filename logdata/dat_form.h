// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "busy_hold.h"
#include "instrument_link.h"
#include "log_fetch.h"
#include "prepared_readings.h"
#include "readings_options.h"
#include "setup_record.h"
#include "text_printer.h"
#include "user_prompts.h"

#include <QDialog>
#include <QList>

class LogTextView;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class ReadingsView;
class TimedStatusLine;

// "Data Window": downloads the meter's data log as plain text on Retrieve, and
// saves, opens and prints that text. The box is the only store of the data;
// the window keeps nothing once closed. A second tab shows the readings the
// box's text holds, and the File menu exports them as CSV or a PDF report,
// or prints the report.
class Dat_form : public QDialog, public BusyWindow {
    Q_OBJECT
public:
    // `setup` gives the readings their alarm levels and recorder range, unless
    // the settings read from the meter that wrote the log are known.
    Dat_form(InstrumentLink link, const SetupRecord &setup, UserPrompts &prompts,
             TextPrinter &printer, QWidget *parent = nullptr);

    // The settings read from a meter in this session, if any.
    void setRetrievedSettings(const std::optional<RetrievedSettings> &retrieved) {
        m_retrievedSettings = retrieved;
    }

    // Shows `text` on the status line for a fresh 5 seconds.
    void Status_Output(const QString &text);

    // Exit, File Exit and the close box during a download stop it and close
    // the window once the loop has ended: the loop lives on this window's stack.
    void reject() override;
    // Remembers the window's size for its next opening.
    void done(int result) override;

    // How many polls in a row may find no byte before a download ends:
    // end-to-end tests shorten the wait.
    void setDownloadIdlePolls(int polls) { m_downloadIdlePolls = polls; }

    // BusyWindow, for steps that keep the window busy.
    void setHourglass(bool on) override;
    void setWindowEnabled(bool enabled) override { setEnabled(enabled); }

signals:
    // A download ended with the meter's end mark, or fell silent before it
    // (`reachedEndMark` false: the log may be incomplete); `text` is the log
    // as it came. A download that was stopped or lost its line is not a
    // downloaded log.
    void logDownloaded(const QByteArray &text, bool reachedEndMark);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override; // Escape stops a download

private:
    enum FileItem { OpenItem = 0, SaveItem = 2, PrintItem = 4, ExitItem = 6 };

    void buildControls();
    void buildFileMenu(QMenu *menu);
    void retrieve();
    void download();
    void showRefusal(LogFetch::Refusal refusal);
    void setDownloading(bool downloading);
    void stopDownload();
    void fileItemClicked(int index);
    void openFile();
    void saveFile();
    void printText();
    void enableItemsForText();
    // The lasting note that the text in the box is a log that fell silent
    // before its end mark: shown until the box holds another text.
    void showLogIncomplete(bool incomplete);
    void warn(const QString &text);
    // The readings tab and its File menu items (dat_form_readings.cpp).
    QWidget *buildTabs();
    void addReadingsItems(QMenu *menu);
    void showReadingsIfCurrent();
    void readReadings();
    // The readings of the box's text, read now if they are not yet.
    PreparedReadings freshReadings();
    void exportCsv();
    void saveReport();
    void printReport();
    void offerReportWithoutPrinter();
    void saveReadingsFile(const UserPrompts::FileRequest &request, const QByteArray &bytes);

    InstrumentLink m_link;
    const SetupRecord &m_setup;
    std::optional<RetrievedSettings> m_retrievedSettings;
    UserPrompts &m_prompts;
    TextPrinter &m_printer;
    TimedStatusLine *m_status = nullptr;
    LogTextView *m_txtoutput = nullptr;
    QPushButton *m_btnRetrieve = nullptr;
    QPushButton *m_btnExit = nullptr;
    QLabel *m_incompleteNote = nullptr;
    QMenu *m_mnuFile = nullptr;
    QList<QAction *> m_mnuFileItem;
    QTabWidget *m_tabs = nullptr;
    ReadingsView *m_readings = nullptr;
    QList<QAction *> m_readingsItems; // "Export &CSV…", "&Report…", "Pr&int Report…"
    bool m_readingsStale = true;      // the box changed since the readings were read
    QString m_lastFileName;           // the file dialog's, while the window is open
    LogFetch *m_download = nullptr;   // while one runs
    int m_downloadIdlePolls;
    bool m_closeAfterDownload = false;
};
