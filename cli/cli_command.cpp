// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_command.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Filled before main() by the registrations, read only afterwards.
QList<CliCommand> &registry() {
    // Being local to the function, the list is built on first use, so registrations in other files
    // can run in any order during start-up.
    static QList<CliCommand> commands;
    return commands;
}
} // namespace

CliCommandRegistration::CliCommandRegistration(CliCommand command) {
    registry().append(std::move(command));
}

const QList<CliCommand> &cliCommands() {
    // Sorted once, at the first call. A command registered after that would be missing, so this
    // must not be called before main().
    static const QList<CliCommand> commands = [] {
        QList<CliCommand> sorted = registry();
        std::sort(sorted.begin(), sorted.end(),
                  [](const CliCommand &a, const CliCommand &b) { return a.name() < b.name(); });
        return sorted;
    }();
    return commands;
}

const CliCommand *findCommand(const QList<CliCommand> &commands, const QStringList &commandWords,
                              qsizetype *wordsTaken) {
    for (const CliCommand &command : commands) {
        // Words left over are the command's arguments: "settings get x" matches "settings get" and
        // takes 2. Too few words give a shorter list, which does not match. The first match wins,
        // so a command whose words begin another's would hide the longer one if it stood earlier.
        // Without a match `wordsTaken` is left as it was.
        if (commandWords.mid(0, command.words.size()) == command.words) {
            *wordsTaken = command.words.size();
            return &command;
        }
    }
    return nullptr;
}

const CliCommand &helpCommand() {
    static const CliCommand help{
        .words = {QStringLiteral("help")},
        .synopsis = QStringLiteral("[COMMAND]"),
        .summary = QStringLiteral("Show this help, or a command's, as --help does."),
        .description = QStringLiteral("\"help settings put\" is \"settings put --help\"; "
                                      "\"help settings\" lists the\nsettings commands."),
        .needsMeter = false,
    };
    return help;
}

QString CliCommand::usage() const {
    return QStringLiteral("qxlink-cli [global options] ") + name() +
           (synopsis.isEmpty() ? QString() : u' ' + synopsis);
}

QString CliCommand::help() const {
    QString text = QStringLiteral("Usage: %1\n").arg(usage()) + summary + u'\n';
    if (!description.isEmpty())
        text += u'\n' + description + u'\n';
    // The help option is added to a copy, so it is listed for each command without being in its
    // table.
    QList<OptionRule> all = options;
    all.append({{QStringLiteral("h"), QStringLiteral("help")},
                {},
                QStringLiteral("Show this help and exit.")});
    return text + QStringLiteral("\nOptions:\n") + optionsHelp(all);
}
