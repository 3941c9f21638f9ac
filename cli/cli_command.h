// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "option_table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class CliRun;

// One command of qxlink-cli. Each lives in a file of its own and registers
// itself there, so adding a command is adding a file.
struct CliCommand {
    QStringList words{};   // {"settings", "get"}
    QString synopsis{};    // what follows the words: "[-o FILE.740]"
    QString summary{};     // one line for the command list
    QString description{}; // the command's --help, after its usage line
    QList<OptionRule> options{};
    int minArguments = 0; // words besides the options
    int maxArguments = 0;
    bool needsMeter = true; // links the meter before it runs
    // Erases the meter's only copy of something: with --keep-going it still
    // never runs after a command that failed, which may have been the one
    // that was to keep that copy.
    bool destroysData = false;
    // Returns an exit status (ExitCode). Runs after the arguments were checked
    // against the table and the counts above.
    std::function<int(CliRun &run, const ParsedOptions &options)> run{};
    // Looks at the arguments before anything runs: a usage error, or empty.
    std::function<QString(const ParsedOptions &options)> check{};

    QString name() const { return words.join(u' '); }
    QString usage() const;
    QString help() const;
};

// Every registered command, in the order of their names; the list lives as
// long as the program.
const QList<CliCommand> &cliCommands();

// The command whose words begin `commandWords`, and how many words it took.
const CliCommand *findCommand(const QList<CliCommand> &commands, const QStringList &commandWords,
                              qsizetype *wordsTaken);

// "help [COMMAND]", which the command line answers itself: listed with the
// commands, never registered, since it runs nothing.
const CliCommand &helpCommand();

// A file holding a command defines one of these at namespace scope.
struct CliCommandRegistration {
    explicit CliCommandRegistration(CliCommand command);
};
