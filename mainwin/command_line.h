// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What `qxlink` was asked to do. Worked out before any window exists, so that
// --help and --version answer without a display.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Outcome {
        Run,   // open the main window
        Print, // print `text` on standard output and end successfully
        Fail   // print `text` on standard error and end with a failure
    };
    Outcome outcome = Outcome::Run;
    QString text;
    QString portDevice; // --port: the device every Com port opens in this run
    QString traceFile;  // --trace: a wire trace recorded into it from the start
};

// `arguments` holds the program's name first, as argv does.
CommandLine parseCommandLine(const QStringList &arguments);
