// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "option_table.h"

#include <QString>
#include <QStringList>

// The options before the command, which every command shares.
struct GlobalOptions {
    QString portDevice; // --port DEVICE
    int comSlot = 0;    // --com N: 1 to 4, 0 when not given
    int baudRate = 0;   // --baud RATE: 0 when not given
    QString traceFile;  // --trace FILE: a wire trace of the run recorded into it
    bool json = false;
    bool quiet = false;
    bool keepGoing = false; // --keep-going: every command of a chain runs, whatever each ends with
    bool help = false;
    bool version = false;
    QStringList commandWords; // the command and everything after it
    QString error;            // why the command line was refused
};

// The table of global options, for parsing and for --help; a new global
// option is one more row here and one more field above.
QList<OptionRule> globalOptionRules();

// Reads the global options up to the command's first word.
GlobalOptions parseGlobalOptions(const QStringList &arguments);
