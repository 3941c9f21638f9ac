// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_search.h"

#include "line_choice.h"
#include "user_prompts.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>

namespace {
// A slot may name its device through a link, so the path is compared first as written and then
// resolved. A slot set to a /dev/serial/by-id link thus matches the entry whose device is
// /dev/ttyUSB0.
bool isComSlotDevice(const PortListEntry &device, const QStringList &comSlotDevices) {
    for (const QString &path : comSlotDevices) {
        if (path == device.path || QFileInfo(path).canonicalFilePath() == device.device)
            return true;
    }
    return false;
}
} // namespace

MeterSearch::MeterSearch(QWidget *window) : QObject(window), m_window(window) {
    // The finder's signals drive the dialog: each progress report updates it, and finished takes
    // it down and passes the outcome on.
    connect(&m_finder, &MeterFinder::progress, this, &MeterSearch::showStep);
    connect(&m_finder, &MeterFinder::finished, this, &MeterSearch::end);
}

std::optional<QList<PortListEntry>> MeterSearch::chooseDevices(UserPrompts &prompts,
                                                               const QList<PortListEntry> &present,
                                                               const QStringList &comSlotDevices) {
    if (present.isEmpty())
        return present; // the search says that there is nothing to try
    QList<UserPrompts::Choice> choices;
    for (const PortListEntry &device : present)
        choices.append({tr("%1, %2").arg(device.caption, device.path),
                        isPlugInAdapter(device) || isComSlotDevice(device, comSlotDevices)});
    const std::optional<QList<bool>> ticks = prompts.tickChoices(
        tr("Find 740QX"),
        tr("Choose the serial devices to look for the 740QX on. Each device ticked is sent "
           "\"X\" at every speed until the meter answers, which another device listening "
           "there may take amiss."),
        choices);
    if (!ticks)
        return std::nullopt;
    QList<PortListEntry> chosen;
    // The answers go by position, so the order of the choices must stay that of the present
    // devices. A device beyond the end of the ticks counts as not ticked.
    for (int i = 0; i < present.size() && i < ticks->size(); ++i) {
        if (ticks->at(i))
            chosen.append(present[i]);
    }
    // Ticking none counts as cancelling. An empty list is returned only when no device is present,
    // so the caller can tell the two apart.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// The dialog lives while the search runs.
void MeterSearch::start(const QList<PortListEntry> &devices) {
    m_dialog = new QProgressDialog(m_window);
    m_dialog->setObjectName(QStringLiteral("dlgFindMeter"));
    m_dialog->setWindowTitle(tr("Find 740QX"));
    m_dialog->setWindowModality(Qt::WindowModal);
    // With these left on, reaching the maximum would reset and hide the dialog by itself; here
    // end() takes it down.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(420);
    auto *label = new QLabel(m_dialog);
    label->setTextFormat(Qt::PlainText); // device names come from the system and the USB device
    m_dialog->setLabel(label);
    // One step for each device at each speed: 2 devices make 2 * BaudItems steps. At least 1,
    // because a range of 0 to 0 would show a busy indicator instead.
    m_dialog->setRange(0, std::max(int(devices.size()) * LineChoice::BaudItems, 1));
    m_dialog->setLabelText(tr("Looking for the 740QX..."));
    connect(m_dialog, &QProgressDialog::canceled, &m_finder, &MeterFinder::cancel);
    m_dialog->show();
    m_finder.start(devices);
}

// The bar counts steps finished, so step 1 of 10 sets it to 0. Setting the value comes last: end()
// may run inside that call and leave m_dialog null.
void MeterSearch::showStep(const PortListEntry &device, int baudRate, int step, int steps) {
    m_dialog->setLabelText(tr("Trying %1\n%2 at %3 baud\nStep %4 of %5")
                               .arg(device.caption, device.path)
                               .arg(baudRate)
                               .arg(step)
                               .arg(steps));
    // A modal progress dialog lets events run here: Cancel may end the search.
    m_dialog->setValue(step - 1);
}

void MeterSearch::end(const MeterFinder::Outcome &outcome) {
    m_dialog->hide();
    // Deleted later because this may run inside a call on the dialog itself, such as setValue().
    // The pointer is cleared before the signal, so a slot that starts another search finds none
    // left over.
    m_dialog->deleteLater();
    m_dialog = nullptr;
    emit finished(outcome);
}
