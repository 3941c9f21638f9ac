// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>

// Every exchange path of the program against every way the meter can
// misbehave, over the real serial path. The test checks what each row shows;
// the bench measures how each row loads the machine.

struct Meter;

// One path: how it is run, and what it may show. These texts are the one
// place that says what a row expects.
struct MatrixPath {
    const char *name;
    std::function<QString(Meter &)> run; // on an open line; returns the text it showed
    QRegularExpression success;
    QStringList failures;       // the texts this path defines for a failed exchange
    QString stoppedByUser = {}; // what it shows when the user stops it, if one can
    QStringList simOptions = {};
};

struct MatrixFault {
    const char *option;       // qx740-sim's --fault
    bool breaksEveryExchange; // else the path may still succeed
    bool neverEnds = false;   // a download under it runs until the user stops it
};

const QList<MatrixPath> &matrixPaths();
const QList<MatrixFault> &matrixFaults();

// How a stretch of work went for the user, sampled for at least SampleMs so
// that a line left spinning afterwards shows and a few milliseconds of set-up
// do not count.
struct RowLoad {
    static constexpr int SampleMs = 300;
    double seconds = 0; // the work's own time
    qint64 stallMs = 0; // longest gap of a 10 ms timer, the time spent waiting for a CPU excluded
    qint64 waitedForCpuMs = 0; // that CPU wait
    double coreShare = 0;      // CPU seconds per wall second over the sampled time
    QString describe() const;
};
RowLoad measureLoad(const std::function<void()> &work);

struct RowOutcome {
    bool opened = false; // the simulator started and the port opened on it
    QString shown;
    bool succeeded = false; // `shown` is the path's success
    bool intact = false;    // the settings and RF table the windows hold are unchanged
    bool lineFree = false;  // no exchange left holding the line
    RowLoad load;
};

// Runs `path` under `fault`. `waitDivisor` shortens every wait on the meter
// (the exchange's pass limits, the download's idle limit, the simulator's slow
// pause) by that factor, so a
// test does not wait out the program's full limits; 1 keeps them as they are.
RowOutcome runMatrixRow(const MatrixPath &path, const MatrixFault &fault, int waitDivisor = 1);
