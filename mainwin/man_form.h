// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checked_block_read.h"
#include "command_exchange.h"
#include "device_return_watch.h"
#include "instrument_link.h"
#include "meter_copy.h"
#include "meter_finder.h"
#include "port_list.h"
#include "readings_options.h"
#include "record_event.h"
#include "records_location.h"
#include "records_store.h"
#include "rf_editor_state.h"
#include "setupdef.h"
#include "status_line.h"
#include "transfer_host.h"
#include "wire_trace_port.h"

#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <functional>

class Dat_form;
class MeterSearch;
class PassPacer;
class PortMenu;
class Rep_form;
class Res_form;
class Run_form;
class Set_form;
class SerialPortService;
class SettingsStore;
class UserPrompts;
class TextPrinter;
class WireTraceMenu;

// What the main window works with; the program builds the real ones, tests
// the doubles.
struct ManFormServices {
    SerialPortService &port;
    PassPacer &pacer;
    SettingsStore &store;
    UserPrompts &prompts;
    TextPrinter &printer;
    std::function<void()> exitProgram;              // ends the process at once
    PortSource portSource = systemPortSource();     // the serial devices the Port menu lists
    QString recordsFolder = defaultRecordsFolder(); // where the local records file lives
    QString runDevice{}; // qxlink --port: the device every Com port opens in this run, else empty
    QString traceFile{}; // qxlink --trace: a wire trace recorded into it from the start, else empty
};

// The main window: the hub from which every function is reached, the link
// with the meter and the status line.
class Man_Form : public QMainWindow, public TransferHost {
    Q_OBJECT
public:
    explicit Man_Form(const ManFormServices &services, QWidget *parent = nullptr);
    ~Man_Form() override;

    QByteArray Get_Comm_Data(const QByteArray &command, qint16 count) {
        return m_exchange.Get_Comm_Data(command, count);
    }
    CommandExchange &exchange() { return m_exchange; }
    InstrumentLink link() { return {m_wirePort, m_services.pacer, m_exchange, m_connected}; }
    bool Connected() const { return m_connected; }
    Setupdef &setupdef() { return m_setupdef; }
    RecordsStore &records() { return m_records; }

    void Connect_Communication();
    void Disconnect_Communication();
    // Ends the program once changes the meter lacks are sent, saved or
    // discarded as the user answers, and every event recorded is in the
    // database or the local queue, waiting at most ExitWaitMs for the database.
    void Do_Exit();
    static constexpr int ExitWaitMs = 1500;
    // Ends the program as Exit does when nobody can answer its questions (a
    // stop signal, the display gone): unsent changes stay unsent, and every
    // event recorded is kept as far as ExitWaitMs allows.
    void exitUnasked();

    // The device failed or went away while linked: down at once, as Disconnect would.
    void linkLost(const QString &reason);
    // "Find 740QX": every device the user ticks (or the --port device alone)
    // at every speed until the meter answers.
    void findMeter();
    MeterSearch &meterSearch() { return *m_meterSearch; }

    void Show_Hint(const QString &text) { m_status->Show_Hint(text); }
    StatusLine &statusLine() { return *m_status; }

    // TransferHost
    void Show_Status(const QString &text) override { m_status->show(text); }
    void setStatusText(const QString &text) override { m_status->setStanding(text); }
    void setHourglass(bool on) override;
    void setWindowEnabled(bool enabled) override { setEnabled(enabled); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void endSession();
    void setRFEditorOpenable(bool openable, const QString &hint);

    // Building the window (man_form_layout.cpp).
    void buildWindow();
    QGroupBox *buildSettingsFrame();
    QGroupBox *buildResponseFactorsFrame();
    QGroupBox *buildWindowsFrame();
    QWidget *buildBottomRow();
    QLabel *buildRecordsProblem();
    QPushButton *addButton(const char *name, const QString &caption, const QString &hint);
    void buildMenus();
    void buildFileMenu();
    void buildCommMenu();
    void buildSettingsMenu();
    void buildResponseFactorsMenu();
    void buildWindowsMenu();
    void watchMouseMoves();

    // Behaviour (man_form.cpp).
    void connectSettingsCommands();
    void retrieveSettings();
    bool transmitSettings();
    bool saveSettingsFile();
    void connectSettingsDialogs();
    template <class Dialog> void showModal();
    void connectResponseFactorCommands();
    void retrieveRFTable();
    bool transmitRFTable();
    void connectRunWindow();
    void showRunWindow(bool modal);
    void showDataWindow();
    void restoreLineChoice();
    void choosePort(int index);
    void chooseBaudRate(int index);
    void checkBaudRate(int index); // the check mark only, the store untouched
    void setLinkControls(bool linkUp);
    int checkedPortNumber() const;

    // Serial devices: open failures, loss, the search (man_form_ports.cpp).
    void connectPortServices();
    QString linkDevice(int portNumber) const; // what the port service opens for it
    void explainOpenFailure(int portNumber, const SerialPortService::OpenError &error);
    std::optional<QList<PortListEntry>> devicesToSearch();
    void meterSearchEnded(const MeterFinder::Outcome &outcome);
    void offerRelink(const QString &path);
    // First run: the one USB adapter plugged in, offered for the checked port.
    void offerSoleAdapter();
    void showAbout();
    // The device and line settings the checked Com port and speed open with.
    QString checkedLineSettings() const;
    // While a command waits for the meter to stop sending, the status line says so.
    void showLineDrain(LineQuiet::Drain drain);

    // Changes the meter lacks: shown while they last, settled on Exit (man_form_unsent.cpp).
    QLabel *buildUnsentNotice();
    void watchUnsentChanges();
    void showUnsentChanges();
    QString unsentText() const; // empty when the meter holds what the program does
    bool unsentChangesSettled();
    bool transmitUnsent();
    bool saveUnsent();

    // The records store: what was exchanged with the meter, and the History window.
    // An event of `kind` stamped now, for the meter and line in use (man_form_records.cpp).
    RecordEvent stampedEvent(EventKind kind) const;
    void record(EventKind kind, const QByteArray &payload = {}, const QString &path = {});
    // A block read from the meter; values that disagree with their texts are
    // named in the event's details.
    void recordRetrieval(EventKind kind, const CheckedBlock &read);
    // What a window reports having done with the meter or its files goes in
    // the store; a window that reports nothing has the empty overload.
    void recordEventsOf(QDialog &) {}
    void recordEventsOf(Set_form &dialog);
    void recordEventsOf(Rep_form &dialog);
    void recordEventsOf(Res_form &editor);
    void recordEventsOf(Dat_form &window);
    void showHistory();
    void loadRecorded(const RecordEvent &event);
    // A records problem stands on the window until it ends.
    void connectRecordsStatus();

    ManFormServices m_services;
    WireTracePort m_wirePort; // the port every exchange uses, recording while a trace runs
    CommandExchange m_exchange;
    Setupdef m_setupdef;
    RecordsStore m_records;
    MeterCopy m_meterCopy{m_setupdef}; // taken again once the defaults are in
    bool m_connected = false;
    bool m_connecting = false;
    int m_rfRetrievals = 0; // RF table retrievals under way, nested in each other's waits
    QString m_fileName;     // the file dialog's remembered name
    // The settings the meter was last seen to hold, read or sent this session:
    // the alarm levels of a log from this meter come from these (Data window).
    std::optional<RetrievedSettings> m_retrievedSettings;
    RFEditorState m_rfEditorState;
    // Meters (by the ID their logs name) whose last log downloaded this
    // session fell silent before its end mark: the Report dialog's memory
    // reset warns of it.
    QSet<QByteArray> m_incompleteLogs;
    QPointer<Run_form> m_runWindow; // while one is open
    QString m_statusBeforeDrain;    // a standing text the drain notice covers
    StatusLine *m_status = nullptr;
    QLabel *m_recordsProblem = nullptr; // shown while the records database cannot be used
    QLabel *m_unsentNotice = nullptr;   // shown while the meter lacks changes made here
    PortMenu *m_portMenu = nullptr;
    MeterSearch *m_meterSearch = nullptr;
    WireTraceMenu *m_wireTraceMenu = nullptr;
    QAction *mnuFindMeter = nullptr;
    DeviceReturnWatch m_returnWatch; // the lost device, until it is back
    QString m_lossText;
    QTimer m_lossRepeat; // says the loss again once the exchange under it has ended

    // Controls by their names; menu items by index, nullptr where an index has no item.
    QHash<QString, QPushButton *> m_buttons;
    QList<QAction *> mnuFileItem, mnuCommItem, mnuCommSetupItem, mnuCommSetupBR, mnuCommSetupPort,
        mnuSettingsItem, mnuRFItem, mnuWindowsItem;
    QHash<QObject *, QString> m_hints; // controls that show a hint
    QList<QObject *> m_hintClearers;   // surfaces that clear it
};
