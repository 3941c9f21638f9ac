// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Ctrl+C (SIGINT), SIGTERM and a closed terminal (SIGHUP) as a Qt signal on
// the event loop, so that a download or poll stops cleanly and a window keeps
// its records, instead of the process dying with the line still talking. The handler only writes
// the signal's number to a pipe, which is all a handler may safely do; a QSocketNotifier reads it
// on the event loop. One at a time; the earlier handlers come back when it is destroyed.
class StopSignals : public QObject {
    Q_OBJECT
public:
    StopSignals();
    ~StopSignals() override;
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // False when the pipe or the handlers could not be set up: the signals
    // then end the process as they would without it.
    bool isActive() const { return m_active; }
    // The first signal caught, 0 while none was.
    int caught() const { return m_caught; }

    // The exit status of a command a signal stopped, as shells report a
    // process the signal ended: 129 for SIGHUP, 130 for SIGINT, 143 for SIGTERM.
    static int exitStatus(int signal) { return 128 + signal; }

signals:
    void stopAsked(int signal);

private:
    void readPipe();

    bool m_active = false;
    int m_caught = 0;
    QSocketNotifier *m_notifier = nullptr;
};
