// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter_finder.h"

#include <QObject>
#include <optional>

class QProgressDialog;
class QWidget;
class UserPrompts;

// "Find 740QX" as the user sees it: the choice of the devices to try, then the
// search with its progress (device, speed, step n of m) in a dialog whose
// Cancel button stops it.
class MeterSearch : public QObject {
    Q_OBJECT
public:
    explicit MeterSearch(QWidget *window);

    // The devices to try, as the user ticks them among those present: USB and
    // ACM adapters and the Com slots' devices ticked at first, the rest (a port
    // built into the machine, where a modem or a controller may listen) not.
    // Nothing when the user cancels or ticks none; no question when none is present.
    static std::optional<QList<PortListEntry>> chooseDevices(UserPrompts &prompts,
                                                             const QList<PortListEntry> &present,
                                                             const QStringList &comSlotDevices);

    void start(const QList<PortListEntry> &devices);
    bool isRunning() const { return m_finder.isRunning(); }
    QProgressDialog *progressDialog() const { return m_dialog; } // while running

signals:
    void finished(const MeterFinder::Outcome &outcome);

private:
    void showStep(const PortListEntry &device, int baudRate, int step, int steps);
    void end(const MeterFinder::Outcome &outcome);

    QWidget *m_window;
    MeterFinder m_finder;
    QProgressDialog *m_dialog = nullptr;
};
