// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter_finder.h"

#include <QObject>

class QProgressDialog;
class QWidget;

// "Find 740QX" as the user sees it: the search with its progress (device,
// speed, step n of m) in a dialog whose Cancel button stops it.
class MeterSearch : public QObject {
    Q_OBJECT
public:
    explicit MeterSearch(QWidget *window);

    void start(const QList<PortListEntry> &devices);
    bool isRunning() const { return m_finder.isRunning(); }
    QProgressDialog *progressDialog() const { return m_dialog; } // while running

    // What to tell the user when the meter was not found.
    static QString failureText(const MeterFinder::Outcome &outcome);

signals:
    void finished(const MeterFinder::Outcome &outcome);

private:
    void showStep(const PortListEntry &device, int baudRate, int step, int steps);
    void end(const MeterFinder::Outcome &outcome);

    QWidget *m_window;
    MeterFinder m_finder;
    QProgressDialog *m_dialog = nullptr;
};
