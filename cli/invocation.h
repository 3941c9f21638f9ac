// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_command.h"
#include "global_options.h"

#include <QList>
#include <QString>
#include <QStringList>

// One command of the command line with its options.
struct CommandCall {
    const CliCommand *command = nullptr;
    ParsedOptions options;
    bool help = false; // --help after the command's words
};

// What a qxlink-cli command line asks for: the global options, then one or
// more commands, separated by a lone "+" and run in order
// ("log download -o a.txt + memory clear --yes").
struct Invocation {
    GlobalOptions global;
    QList<CommandCall> calls;
    QString helpText; // --help: print this and do nothing else
    QString error;    // a usage error: print it and end with status 2
};

inline const QString CommandSeparator = QStringLiteral("+");

// `arguments` without the program's name. Checks every command before any
// runs, so a mistake in the last one does not leave the first one done.
Invocation parseInvocation(const QStringList &arguments, const QList<CliCommand> &commands);

// The program's --help: usage, global options, the commands.
QString generalHelp(const QList<CliCommand> &commands);
