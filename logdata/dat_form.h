#pragma once

#include "busy_hold.h"
#include "instrument_link.h"
#include "text_printer.h"
#include "user_prompts.h"

#include <QDialog>
#include <QList>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TimedStatusLine;

// "Data Window": downloads the meter's data log as plain text on Retrieve, and
// saves, opens and prints that text. The box is the only store of the data;
// the window keeps nothing once closed.
class Dat_form : public QDialog, public BusyWindow {
    Q_OBJECT
public:
    Dat_form(InstrumentLink link, UserPrompts &prompts, TextPrinter &printer,
             QWidget *parent = nullptr);

    // Shows `text` on the status line for a fresh 5 seconds.
    void Status_Output(const QString &text);

    // Closing is refused while a download runs: the download loop lives on
    // this window's stack.
    void reject() override;

    // BusyWindow, for steps that keep the window busy.
    void setHourglass(bool on) override;
    void setWindowEnabled(bool enabled) override { setEnabled(enabled); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildFileMenu(QMenu *menu);
    void retrieve();
    void download();
    void setDownloading(bool downloading);
    void fileItemClicked(int index);
    void openFile();
    void saveFile();
    void printText();
    void enableSaveAndPrint();
    void warn(const QString &text);

    InstrumentLink m_link;
    UserPrompts &m_prompts;
    TextPrinter &m_printer;
    TimedStatusLine *m_status = nullptr;
    QPlainTextEdit *m_txtoutput = nullptr;
    QPushButton *m_btnRetrieve = nullptr;
    QPushButton *m_btnExit = nullptr;
    QMenu *m_mnuFile = nullptr;
    QList<QAction *> m_mnuFileItem;
    QString m_lastFileName; // the file dialog's, while the window is open
    bool m_downloading = false;
};
