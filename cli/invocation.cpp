// SPDX-License-Identifier: GPL-3.0-or-later
#include "invocation.h"

namespace {
// The commands whose first words are `prefix` ("settings"), for a word that
// names a group but no command of it.
QList<CliCommand> commandsUnder(const QList<CliCommand> &commands, const QStringList &prefix) {
    QList<CliCommand> found;
    for (const CliCommand &command : commands)
        if (!prefix.isEmpty() && command.words.mid(0, prefix.size()) == prefix)
            found.append(command);
    return found;
}

QString commandList(const QList<CliCommand> &commands) {
    qsizetype width = 0;
    for (const CliCommand &command : commands)
        width = qMax(width, command.name().size() + 1 + command.synopsis.size());
    QString text;
    for (const CliCommand &command : commands)
        text += QStringLiteral("  ") +
                (command.name() + u' ' + command.synopsis).leftJustified(width + 2) +
                command.summary + u'\n';
    return text;
}

bool isHelp(const QString &word) {
    return word == QStringLiteral("--help") || word == QStringLiteral("-h");
}

// One command's words and options; sets `error` when they are not understood.
CommandCall parseCall(const QStringList &words, const QList<CliCommand> &commands,
                      QString &helpText, QString &error) {
    CommandCall call;
    qsizetype taken = 0;
    call.command = findCommand(commands, words, &taken);
    if (!call.command) {
        const QStringList prefix = words.mid(0, 1);
        const QList<CliCommand> group = commandsUnder(commands, prefix);
        if (!group.isEmpty() && (words.size() == 1 || isHelp(words.value(1)))) {
            if (words.size() > 1) {
                helpText = QStringLiteral("Commands of '%1':\n").arg(prefix.constFirst()) +
                           commandList(group);
                return call;
            }
            error = QStringLiteral("'%1' needs one of: %2").arg(prefix.constFirst(), [&group] {
                QStringList names;
                for (const CliCommand &command : group)
                    names.append(command.words.mid(1).join(u' '));
                return names.join(QStringLiteral(", "));
            }());
            return call;
        }
        error = words.isEmpty() ? QStringLiteral("no command given")
                                : QStringLiteral("unknown command '%1'").arg(words.join(u' '));
        return call;
    }
    const QStringList rest = words.mid(taken);
    if (std::any_of(rest.cbegin(), rest.cend(), isHelp) && !rest.contains(QStringLiteral("--"))) {
        call.help = true;
        helpText = call.command->help();
        return call;
    }
    call.options = parseOptions(rest, call.command->options);
    const qsizetype count = call.options.positional.size();
    if (!call.options.error.isEmpty())
        error = call.options.error;
    else if (count < call.command->minArguments)
        error = QStringLiteral("%1: missing %2").arg(call.command->name(), call.command->synopsis);
    else if (count > call.command->maxArguments)
        error =
            QStringLiteral("%1: unexpected argument '%2'")
                .arg(call.command->name(), call.options.positional.at(call.command->maxArguments));
    else if (call.command->check)
        error = call.command->check(call.options);
    return call;
}
} // namespace

Invocation parseInvocation(const QStringList &arguments, const QList<CliCommand> &commands) {
    Invocation invocation;
    invocation.global = parseGlobalOptions(arguments);
    if (!invocation.global.error.isEmpty()) {
        invocation.error = invocation.global.error;
        return invocation;
    }
    if (invocation.global.help) {
        invocation.helpText = generalHelp(commands);
        return invocation;
    }
    if (invocation.global.version) {
        invocation.helpText = QStringLiteral("qxlink-cli " QXLINK_VERSION "\n");
        return invocation;
    }
    QStringList words;
    const QStringList all = invocation.global.commandWords;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != CommandSeparator) {
            words.append(all[i]);
            continue;
        }
        const CommandCall call = parseCall(words, commands, invocation.helpText, invocation.error);
        if (!invocation.error.isEmpty() || !invocation.helpText.isEmpty())
            return invocation;
        invocation.calls.append(call);
        words.clear();
    }
    return invocation;
}

QString generalHelp(const QList<CliCommand> &commands) {
    return QStringLiteral(
               "Usage: qxlink-cli [--port DEVICE | --com N] [--baud RATE] [--json] [--quiet] "
               "COMMAND [ARGUMENTS] [+ COMMAND ...]\n"
               "Does a 740QX gas meter's chores from a script: settings, response factors, "
               "clock, memory, records.\n"
               "Ports and speeds come from QXLink's settings store unless given here.\n\n"
               "Global options:\n") +
           optionsHelp(globalOptionRules()) + QStringLiteral("\nCommands:\n") +
           commandList(commands) +
           QStringLiteral("\n'qxlink-cli COMMAND --help' tells more of each.\n"
                          "Exit status: 0 done, 1 a difference found (settings diff), 2 usage, "
                          "3 the meter did not answer or the link failed, 4 a file or the "
                          "records database could not be used.\n");
}
