// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "real_line.h"
#include "record_event.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Drives the whole program, as a user would through its windows, over the
// real serial path to a simulator, one named step at a time, and tells what
// each step showed.
class ProgramDriver {
public:
    // What a step showed, by the keys an ".expect" file names.
    using Shown = QMap<QString, QString>;

    // Starts qx740-sim with `simOptions` and opens the main window on it,
    // recording a wire trace into `traceFile` unless that is empty.
    bool start(const QStringList &simOptions, const QString &traceFile = {});
    // False for a step it does not know.
    bool run(const QString &step, Shown &shown);
    // Closes the main window (the trace is whole then) and stops the
    // simulator; its exit status.
    int finish();

    static QStringList knownSteps();
    // What the records store holds of the meter whose settings the program has.
    QList<RecordEvent> recordedEvents();

private:
    Shown mainWindow() const;
    void downloadLog(Shown &shown);
    void readClock(bool set, Shown &shown);
    void readMemory(bool clear, Shown &shown);
    void chooseLayout(const char *option, Shown &shown);
    void chooseEuropeanStyle(Shown &shown);
    void poll(int readings, Shown &shown);
    QString newMessages();

    RealLine m_line;
    qsizetype m_messagesSeen = 0;
};
