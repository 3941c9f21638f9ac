// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter_search.h"

#include "line_choice.h"

#include <QProgressDialog>

MeterSearch::MeterSearch(QWidget *window) : QObject(window), m_window(window) {
    connect(&m_finder, &MeterFinder::progress, this, &MeterSearch::showStep);
    connect(&m_finder, &MeterFinder::finished, this, &MeterSearch::end);
}

// The dialog lives while the search runs.
void MeterSearch::start(const QList<PortListEntry> &devices) {
    m_dialog = new QProgressDialog(m_window);
    m_dialog->setObjectName(QStringLiteral("dlgFindMeter"));
    m_dialog->setWindowTitle(tr("Find 740QX"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(420);
    m_dialog->setRange(0, std::max(int(devices.size()) * LineChoice::BaudItems, 1));
    m_dialog->setLabelText(tr("Looking for the 740QX..."));
    connect(m_dialog, &QProgressDialog::canceled, &m_finder, &MeterFinder::cancel);
    m_dialog->show();
    m_finder.start(devices);
}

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
    m_dialog->deleteLater();
    m_dialog = nullptr;
    emit finished(outcome);
}

QString MeterSearch::failureText(const MeterFinder::Outcome &outcome) {
    if (outcome.failures.isEmpty())
        return tr("The 740QX was not found: no serial devices are present. Plug the "
                  "adapter in and try again.");
    QString text = tr("The 740QX was not found. Devices tried:\n\n");
    for (const MeterFinder::Failure &failure : outcome.failures)
        text += QStringLiteral("    %1: %2\n").arg(failure.path, failure.reason);
    return text + tr("\nCheck that the meter is switched on and its cable plugged "
                     "in, then try again.");
}
