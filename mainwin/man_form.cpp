// SPDX-License-Identifier: GPL-3.0-or-later
#include "man_form.h"

#include "abo_form.h"
#include "cal_form.h"
#include "dat_form.h"
#include "default_setup.h"
#include "history_rows.h"
#include "history_window.h"
#include "line_choice.h"
#include "link_handshake.h"
#include "load_anyway.h"
#include "open_error_text.h"
#include "outside_block_check.h"
#include "par_form.h"
#include "rep_form.h"
#include "res_form.h"
#include "rf_table_codec.h"
#include "rf_transfer.h"
#include "run_form.h"
#include "serial_port_service.h"
#include "set_form.h"
#include "settings_files.h"
#include "settings_store.h"
#include "settings_transfer.h"
#include "setup_codec.h"
#include "stored_line_choice.h"
#include "validate_setup.h"
#include "window_placement.h"
#include "wire_trace_menu.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <array>

Man_Form::Man_Form(const ManFormServices &services, QWidget *parent)
    : QMainWindow(parent), m_services(services),
      m_wirePort(services.port, tracedProgram(), [this](int number) { return linkDevice(number); }),
      m_exchange(m_wirePort, services.pacer),
      m_records(recordsLocation(services.store, services.recordsFolder)) {
    buildWindow();
    connectRecordsStatus();
    connect(mnuFileItem[6], &QAction::triggered, this, &Man_Form::Do_Exit);
    connect(m_buttons["btn_Exit"], &QPushButton::clicked, this, &Man_Form::Do_Exit);
    connect(mnuCommItem[0], &QAction::triggered, this, &Man_Form::Connect_Communication);
    connect(m_buttons["btn_Connect"], &QPushButton::clicked, this,
            &Man_Form::Connect_Communication);
    connect(mnuCommItem[1], &QAction::triggered, this, &Man_Form::Disconnect_Communication);
    connect(m_buttons["btn_Disconnect"], &QPushButton::clicked, this,
            &Man_Form::Disconnect_Communication);
    connect(mnuWindowsItem[3], &QAction::triggered, this, &Man_Form::showAbout);
    connect(mnuWindowsItem[4], &QAction::triggered, this, &Man_Form::showHistory);
    connectSettingsCommands();
    connectSettingsDialogs();
    connectResponseFactorCommands();
    connectRunWindow();
    connectPortServices();

    setLinkControls(false);
    // At start the Data and Run windows can be opened without a link.
    mnuWindowsItem[0]->setEnabled(true);
    mnuWindowsItem[1]->setEnabled(true);

    m_exchange.line().setNotice([this](LineQuiet::Drain drain) { showLineDrain(drain); });

    centreOnScreen(*this);
    restoreLineChoice();
    // Asked once the window is up; with --port the user named the device already.
    if (m_services.store.isNew() && m_services.runDevice.isEmpty())
        QTimer::singleShot(0, this, &Man_Form::offerSoleAdapter);
    Fill_Default_Setup(m_services.store, m_setupdef);
    m_meterCopy = MeterCopy(m_setupdef);
    watchUnsentChanges();
    if (const QString problem = m_services.store.readProblem(); !problem.isEmpty())
        Show_Status(problem);
    if (!m_services.traceFile.isEmpty())
        m_wireTraceMenu->record(m_services.traceFile);
}

Man_Form::~Man_Form() {
    m_wirePort.setLostHandler({});
}

// A standing text (" Attempting to get the RF table...") comes back once the
// line is quiet; a timed message would not, its time being over. A drain that
// gives up says why until the command's own failure words replace it.
void Man_Form::showLineDrain(LineQuiet::Drain drain) {
    switch (drain) {
    case LineQuiet::Drain::Started:
        m_statusBeforeDrain = m_status->tmrStatus()->isActive() ? QString() : m_status->text();
        m_status->setStanding(LineQuiet::drainingText());
        break;
    case LineQuiet::Drain::Ended:
        if (m_status->text() == LineQuiet::drainingText())
            m_status->setStanding(m_statusBeforeDrain);
        break;
    case LineQuiet::Drain::GaveUp:
        Show_Status(LineQuiet::notQuietReason());
        break;
    }
}

void Man_Form::connectSettingsCommands() {
    connect(m_buttons["btn_Retrieve"], &QPushButton::clicked, this, &Man_Form::retrieveSettings);
    connect(mnuSettingsItem[5], &QAction::triggered, this, &Man_Form::retrieveSettings);
    connect(m_buttons["btn_Apply"], &QPushButton::clicked, this, &Man_Form::transmitSettings);
    connect(mnuSettingsItem[6], &QAction::triggered, this, &Man_Form::transmitSettings);

    connect(mnuFileItem[0], &QAction::triggered, this,
            [this] { Restore_Default_Settings(m_services.prompts, m_services.store, m_setupdef); });
    connect(mnuFileItem[1], &QAction::triggered, this, [this] {
        // Loaded settings can go straight to the meter.
        if (!Load_Settings(m_services.prompts, *this, m_setupdef, m_fileName))
            return;
        record(EventKind::SettingsFileLoaded, {}, QFileInfo(m_fileName).absoluteFilePath());
        if (m_connected)
            m_buttons["btn_Apply"]->setEnabled(true);
    });
    connect(mnuFileItem[4], &QAction::triggered, this, &Man_Form::saveSettingsFile);
}

void Man_Form::retrieveSettings() {
    if (const auto read = Retrieve_Settings(m_exchange, *this, m_services.prompts, m_setupdef)) {
        m_retrievedSettings = RetrievedSettings{m_setupdef.Setup, QDateTime::currentDateTime()};
        m_meterCopy.settingsExchanged(m_setupdef.Setup);
        recordRetrieval(EventKind::SettingsRetrieved, *read);
    }
}

bool Man_Form::transmitSettings() {
    if (!Transmit_Settings(m_exchange, *this, m_setupdef))
        return false;
    // The meter holds these now: its next log's alarm levels are these.
    m_retrievedSettings = RetrievedSettings{m_setupdef.Setup, QDateTime::currentDateTime()};
    m_meterCopy.settingsExchanged(m_setupdef.Setup);
    record(EventKind::SettingsTransmitted, encodeSettingsBlock(m_setupdef.Setup));
    return true;
}

bool Man_Form::saveSettingsFile() {
    if (!Save_Settings(m_services.prompts, *this, m_setupdef, m_fileName))
        return false;
    record(EventKind::SettingsFileSaved, {}, QFileInfo(m_fileName).absoluteFilePath());
    return true;
}

template <class Dialog> void Man_Form::showModal() {
    Dialog dialog(m_setupdef, link(), m_services.prompts, this);
    recordEventsOf(dialog);
    dialog.exec();
}

void Man_Form::connectSettingsDialogs() {
    const std::array<std::pair<const char *, void (Man_Form::*)()>, 4> dialogs{{
        {"btn_Calibration", &Man_Form::showModal<Cal_form>},
        {"btn_Parameters", &Man_Form::showModal<Par_form>},
        {"btn_Setup", &Man_Form::showModal<Set_form>},
        {"btn_Reports", &Man_Form::showModal<Rep_form>},
    }};
    for (int i = 0; i < int(dialogs.size()); ++i) {
        connect(m_buttons[QLatin1String(dialogs[i].first)], &QPushButton::clicked, this,
                dialogs[i].second);
        connect(mnuSettingsItem[i], &QAction::triggered, this, dialogs[i].second);
    }
}

void Man_Form::connectResponseFactorCommands() {
    auto edit = [this] {
        Res_form editor(m_setupdef, m_rfEditorState, m_services.prompts, this);
        recordEventsOf(editor);
        editor.exec();
    };
    connect(m_buttons["btn_Get"], &QPushButton::clicked, this, &Man_Form::retrieveRFTable);
    connect(mnuRFItem[2], &QAction::triggered, this, &Man_Form::retrieveRFTable);
    connect(m_buttons["btn_Send"], &QPushButton::clicked, this, &Man_Form::transmitRFTable);
    connect(mnuRFItem[3], &QAction::triggered, this, &Man_Form::transmitRFTable);
    connect(m_buttons["btn_RF"], &QPushButton::clicked, this, edit);
    connect(mnuRFItem[0], &QAction::triggered, this, edit);
}

void Man_Form::retrieveRFTable() {
    // The window stays usable while the table comes in, but not its editor:
    // the table read would replace whatever was typed there meanwhile.
    // A retrieval started inside another's wait ends first: the outer one reopens it.
    const QString editorHint = m_hints.value(m_buttons["btn_RF"]);
    if (m_rfRetrievals++ == 0)
        setRFEditorOpenable(false, tr("The RF table is being retrieved from the 740QX: the "
                                      "Table editor opens again once it is in."));
    const auto read = Retrieve_RFtable(m_exchange, *this, m_setupdef);
    if (--m_rfRetrievals == 0)
        setRFEditorOpenable(true, editorHint);
    if (read) {
        m_meterCopy.rfTableExchanged(m_setupdef.RFTable);
        recordRetrieval(EventKind::RFTableRetrieved, *read);
    }
}

// Closed, `hint` says why in the button's tooltip and hover hint and the
// menu item's tooltip; open, it is the button's own hint again.
void Man_Form::setRFEditorOpenable(bool openable, const QString &hint) {
    QPushButton *button = m_buttons["btn_RF"];
    button->setEnabled(openable);
    button->setToolTip(openable ? QString() : hint);
    button->setAccessibleDescription(hint);
    m_hints.insert(button, hint);
    mnuRFItem[0]->setEnabled(openable);
    mnuRFItem[0]->setToolTip(openable ? QString() : hint);
}

bool Man_Form::transmitRFTable() {
    if (!Transmit_RFtable(m_exchange, *this, m_setupdef))
        return false;
    m_meterCopy.rfTableExchanged(m_setupdef.RFTable);
    record(EventKind::RFTableTransmitted, encodeRFTable(m_setupdef.RFTable));
    return true;
}

void Man_Form::showDataWindow() {
    Dat_form window(link(), m_setupdef.Setup, m_services.prompts, m_services.printer, this);
    window.setRetrievedSettings(m_retrievedSettings);
    recordEventsOf(window);
    window.exec();
}

void Man_Form::connectRunWindow() {
    connect(m_buttons["btn_Data"], &QPushButton::clicked, this, &Man_Form::showDataWindow);
    connect(mnuWindowsItem[0], &QAction::triggered, this, &Man_Form::showDataWindow);
    connect(m_buttons["btn_Run"], &QPushButton::clicked, this, [this] { showRunWindow(true); });
    // From the menu the run window polls while the main window stays usable.
    connect(mnuWindowsItem[1], &QAction::triggered, this, [this] { showRunWindow(false); });
}

// One run window at a time: a second would poll the meter against the first.
// Asked again while one is open, from the button or the menu, the open one
// comes to the front as it is, modal or not.
void Man_Form::showRunWindow(bool modal) {
    if (m_runWindow) {
        if (m_runWindow->isMinimized())
            m_runWindow->showNormal();
        m_runWindow->raise();
        m_runWindow->activateWindow();
        return;
    }
    m_runWindow = new Run_form(m_setupdef, link(), m_services.prompts, this);
    m_runWindow->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        m_runWindow->exec();
    else
        m_runWindow->show();
}

void Man_Form::restoreLineChoice() {
    mnuCommSetupPort[StoredLineChoice::portIndex(m_services.store)]->setChecked(true);
    mnuCommSetupBR[StoredLineChoice::baudIndex(m_services.store)]->setChecked(true);
}

void Man_Form::choosePort(int index) {
    // The items are one exclusive group: checking one unchecks the others.
    mnuCommSetupPort[index]->setChecked(true);
    if (!m_services.store.write(AppName, StoredLineChoice::Section, StoredLineChoice::PortValue,
                                QString::number(index)))
        Show_Status(m_services.store.errorString());
}

void Man_Form::chooseBaudRate(int index) {
    checkBaudRate(index);
    if (!m_services.store.write(AppName, StoredLineChoice::Section, StoredLineChoice::BaudRateValue,
                                QString::number(index)))
        Show_Status(m_services.store.errorString());
}

void Man_Form::checkBaudRate(int index) {
    for (QAction *item : std::as_const(mnuCommSetupBR))
        item->setChecked(false);
    mnuCommSetupBR[index]->setChecked(true);
}

void Man_Form::Connect_Communication() {
    // A second attempt while the first one's handshake waits would meet its open port.
    if (m_connecting)
        return;
    m_connecting = true;
    m_returnWatch.stop();
    m_lossRepeat.stop();
    SerialPortService &port = m_wirePort;
    const BusyHold busy(*this, BusyHold::Input::Taken);
    m_status->setStanding(linkAttemptText());
    m_status->setTag(QStringLiteral("TRUE"));
    for (int i = 0; i < LineChoice::PortItems; ++i)
        if (mnuCommSetupPort[i]->isChecked())
            port.setCommPort(LineChoice::portNumber(i));
    for (int i = 0; i < LineChoice::BaudItems; ++i)
        if (mnuCommSetupBR[i]->isChecked())
            port.setSettings(LineChoice::lineSettings(LineChoice::baudRate(i)));
    m_connected = false;
    port.setRtsEnable(true);
    const bool opened = port.open();
    if (!opened) {
        m_status->setTag(QStringLiteral("FALSE"));
        Show_Status(openErrorText(port.openError()));
    } else {
        m_status->setTag(QStringLiteral("FALSE"));
        const ProcedureResult handshake = shakeHands(m_exchange);
        m_connected = handshake.done;
        Show_Status(handshake.wordsWithReason());
        setLinkControls(handshake.done);
        if (!handshake.done)
            port.close();
    }
    m_connecting = false;
    if (!opened)
        explainOpenFailure(checkedPortNumber(), port.openError());
}

void Man_Form::Disconnect_Communication() {
    m_connected = false;
    m_wirePort.close();
    setLinkControls(false);
    Show_Status(tr("Terminating Communications link with 740QX."));
}

void Man_Form::setLinkControls(bool linkUp) {
    m_buttons["btn_Connect"]->setEnabled(!linkUp);
    mnuCommItem[0]->setEnabled(!linkUp);
    mnuCommItem[3]->setEnabled(!linkUp);
    mnuFindMeter->setEnabled(!linkUp);
    for (const char *name : {"btn_Disconnect", "btn_Retrieve", "btn_Apply", "btn_Get", "btn_Send"})
        m_buttons[QLatin1String(name)]->setEnabled(linkUp);
    for (QAction *item : {mnuCommItem[1], mnuSettingsItem[5], mnuSettingsItem[6], mnuRFItem[2],
                          mnuRFItem[3], mnuWindowsItem[0], mnuWindowsItem[1]})
        item->setEnabled(linkUp);
}

int Man_Form::checkedPortNumber() const {
    int number = LineChoice::portNumber(LineChoice::DefaultPortIndex);
    for (int i = 0; i < LineChoice::PortItems; ++i)
        if (mnuCommSetupPort[i]->isChecked())
            number = LineChoice::portNumber(i);
    return number;
}

void Man_Form::setHourglass(bool on) {
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Man_Form::Do_Exit() {
    if (!unsentChangesSettled())
        return;
    const std::optional<QString> lost = m_records.keepPending(QDeadlineTimer(ExitWaitMs));
    if (lost && m_services.prompts.message(
                    tr("Some records could not be kept on this PC: %1\nExit anyway? They "
                       "are lost then.")
                        .arg(*lost),
                    UserPrompts::Icon::Warning,
                    UserPrompts::Buttons::OkCancelDefaultCancel) != UserPrompts::AnswerOk)
        return;
    endSession();
}

void Man_Form::exitUnasked() {
    m_records.keepPending(QDeadlineTimer(ExitWaitMs));
    endSession();
}

// The process ends at once: the port is closed as Disconnect closes it (its
// lock released, "close" in the trace) and the trace's last bytes go to its
// file first.
void Man_Form::endSession() {
    m_connected = false;
    m_wirePort.close();
    m_wirePort.stopTrace();
    m_services.exitProgram();
}

// The close box quits as Exit does; the window stays until the process ends.
void Man_Form::closeEvent(QCloseEvent *event) {
    event->ignore();
    Do_Exit();
}

void Man_Form::showAbout() {
    Abo_form about(this);
    about.exec();
}

void Man_Form::showHistory() {
    HistoryWindow history(
        m_records, m_services.prompts, [this](const RecordEvent &event) { loadRecorded(event); },
        this);
    history.exec();
}

// A stored block goes in as a retrieval would put it. A block of the wrong
// size (a damaged or foreign database) changes nothing.
// A stored block is checked as a file is before it can reach the meter: a
// shared database is outside input too.
void Man_Form::loadRecorded(const RecordEvent &event) {
    const QString what =
        tr("The stored block of %1")
            .arg(event.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (isSettingsSnapshot(event) && event.payload.size() == SettingsBlockBytes) {
        SetupRecord stored = m_setupdef.Setup;
        applySettingsBlock(stored, event.payload);
        if (!loadAnyway(m_services.prompts, what, settingsProblems(stored, ShownPart::Block)))
            return;
        m_setupdef.Setup = stored;
        ValidateSetup(m_setupdef);
        Show_Status(tr("Stored settings loaded."));
    } else if (isLoadable(event) && !isSettingsSnapshot(event) &&
               event.payload.size() == RFTableBytes) {
        const RFTableArray stored = decodeRFTable(event.payload);
        if (!loadAnyway(m_services.prompts, what, rfTableProblems(stored)))
            return;
        m_setupdef.RFTable = stored;
        Show_Status(tr("Stored RF table loaded."));
    } else {
        Show_Status(tr("The stored event holds no settings or RF table to load."));
    }
}

bool Man_Form::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);
    const auto hint = m_hints.constFind(watched);
    if (hint != m_hints.cend())
        Show_Hint(*hint);
    else if (m_hintClearers.contains(watched))
        Show_Hint(QString());
    // Other controls have no hint of their own: the move ends with them.
    return true;
}
