// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its serial devices: what a failed open means, a link
// lost under it, and the search for the meter.
#include "man_form.h"

#include "line_choice.h"
#include "meter_search.h"
#include "open_error.h"
#include "port_devices.h"
#include "port_menu.h"
#include "settings_store.h"
#include "user_prompts.h"

#include <QFileInfo>

void Man_Form::connectPortServices() {
    m_wirePort.setLostHandler([this](const QString &reason) { linkLost(reason); });
    connect(&m_returnWatch, &DeviceReturnWatch::returned, this, &Man_Form::offerRelink);
    m_lossRepeat.setInterval(50);
    connect(&m_lossRepeat, &QTimer::timeout, this, [this] {
        if (m_exchange.CommBusy())
            return;
        m_lossRepeat.stop();
        Show_Status(m_lossText);
    });
    connect(m_portMenu, &PortMenu::hint, this, &Man_Form::Show_Hint);
    connect(m_portMenu, &PortMenu::assigned, this, &Man_Form::Show_Status);
    m_meterSearch = new MeterSearch(this);
    connect(mnuFindMeter, &QAction::triggered, this, &Man_Form::findMeter);
    connect(m_meterSearch, &MeterSearch::finished, this, &Man_Form::meterSearchEnded);
}

QString Man_Form::checkedLineSettings() const {
    QString settings = LineChoice::lineSettings(LineChoice::baudRate(LineChoice::DefaultBaudIndex));
    for (int i = 0; i < LineChoice::BaudItems; ++i)
        if (mnuCommSetupBR[i]->isChecked())
            settings = LineChoice::lineSettings(LineChoice::baudRate(i));
    return settings;
}

QString Man_Form::linkDevice(int portNumber) const {
    return portDevice(m_services.store, portNumber, m_services.runDevice);
}

void Man_Form::explainOpenFailure(int portNumber, const SerialPortService::OpenError &error) {
    const QString device = linkDevice(portNumber);
    const OpenTrouble trouble = diagnoseOpenFailure(device, error.number, error.description);
    m_services.prompts.message(openTroubleAdvice(trouble, m_portMenu->devices()),
                               UserPrompts::Icon::Critical, UserPrompts::Buttons::Ok);
}

void Man_Form::linkLost(const QString &reason) {
    // A handshake that loses its device fails by itself.
    if (!m_connected)
        return;
    m_connected = false;
    setLinkControls(false);
    m_lossText = tr(" Link to 740QX lost: %1.").arg(reason);
    Show_Status(m_lossText);
    m_returnWatch.watch(linkDevice(checkedPortNumber()));
    // The exchange under us ends with its own failure text; ours is the last word.
    if (m_exchange.CommBusy())
        m_lossRepeat.start();
}

// Never links again by itself: a transfer may be waiting in a dialog.
void Man_Form::offerRelink(const QString &path) {
    if (!m_connected)
        Show_Status(tr("%1 is back: click Connect to link again.").arg(path));
}

// A fresh installation opens /dev/ttyS1 (Com2), which fails with no meter on
// it; one adapter plugged in is most likely the meter's cable. Either answer
// is stored, so the store exists from then on and the question is not asked again.
void Man_Form::offerSoleAdapter() {
    const std::optional<PortListEntry> adapter = soleAdapter(m_portMenu->devices());
    const int number = checkedPortNumber();
    const QString current = linkDevice(number);
    if (!adapter || QFileInfo(current).canonicalFilePath() == adapter->device)
        return;
    UserPrompts::Question question;
    question.text =
        tr("One USB serial adapter is plugged in:\n\n    %1\n    %2\n\nShall Com%3 open "
           "it? Com%3 opens %4 now.")
            .arg(adapter->caption, adapter->path, QString::number(number), current);
    enum { Yes, No };
    question.buttons = {{tr("&Yes")}, {tr("&No")}};
    question.cancelIndex = No; // Escape, the close box and Enter alone: nothing is taken
    if (m_services.prompts.ask(question) == Yes)
        m_portMenu->assign(*adapter);
    else
        choosePort(number - 1); // the port as it is
}

void Man_Form::findMeter() {
    if (m_connected || m_meterSearch->isRunning())
        return;
    const std::optional<QList<PortListEntry>> devices = devicesToSearch();
    if (!devices) {
        Show_Status(tr("The search for the 740QX was cancelled."));
        return;
    }
    m_returnWatch.stop();
    m_meterSearch->start(*devices);
}

// With --port every Com port opens that device: it is the only one worth
// trying, and the user named it already.
std::optional<QList<PortListEntry>> Man_Form::devicesToSearch() {
    const QString &named = m_services.runDevice;
    if (!named.isEmpty()) {
        const QString device = QFileInfo(named).canonicalFilePath();
        return QList<PortListEntry>{
            {named, device.isEmpty() ? named : device, shortDeviceName(named)}};
    }
    return MeterSearch::chooseDevices(m_services.prompts, m_portMenu->devices(),
                                      configuredPortDevices(m_services.store));
}

void Man_Form::meterSearchEnded(const MeterFinder::Outcome &outcome) {
    if (outcome.cancelled) {
        Show_Status(tr("The search for the 740QX was cancelled."));
        return;
    }
    if (!outcome.found) {
        m_services.prompts.message(meterNotFoundText(outcome), UserPrompts::Icon::Warning,
                                   UserPrompts::Buttons::Ok);
        return;
    }
    if (!m_services.runDevice.isEmpty()) {
        // This run's device and speed, like --port itself: the store keeps the user's own.
        checkBaudRate(outcome.baudIndex);
    } else {
        // Linking up would open the port's old device.
        if (!setPortDevice(m_services.store, checkedPortNumber(), outcome.path)) {
            Show_Status(m_services.store.errorString());
            return;
        }
        chooseBaudRate(outcome.baudIndex);
        m_portMenu->refresh();
    }
    // Link up once the search has let go of the device and its signal.
    QTimer::singleShot(0, this, &Man_Form::Connect_Communication);
}
