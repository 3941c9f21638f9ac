// SPDX-License-Identifier: GPL-3.0-or-later
#include "invocation.h"

#include <algorithm>

namespace {
// The commands whose first words are `prefix` ("settings"), for a word that
// names a group but no command of it.
QList<CliCommand> commandsUnder(const QList<CliCommand> &commands, const QStringList &prefix) {
    // An empty prefix must match nothing: mid(0, 0) is an empty list too, so without the isEmpty()
    // test every command would count as one of the group's.
    QList<CliCommand> found;
    for (const CliCommand &command : commands)
        if (!prefix.isEmpty() && command.words.mid(0, prefix.size()) == prefix)
            found.append(command);
    return found;
}

QString commandList(const QList<CliCommand> &commands) {
    // The widest "name synopsis" is measured first, so that the summaries line up. With a widest
    // of 20, each left part is padded to 22 and, after the two leading spaces, each summary starts
    // at column 24, counted from 0.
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

// The help a group's word asks for ("settings"): its commands, or nothing
// when no command's name starts with it.
QString groupHelp(const QList<CliCommand> &commands, const QString &word) {
    // The empty string for an unknown group is a signal: parseHelpRequest turns it into its usage
    // error.
    const QList<CliCommand> group = commandsUnder(commands, {word});
    return group.isEmpty() ? QString()
                           : QStringLiteral("Commands of '%1':\n").arg(word) + commandList(group);
}

// "help", "help COMMAND", "help GROUP": the text, or a usage error.
void parseHelpRequest(const QStringList &topic, const QList<CliCommand> &commands,
                      Invocation &invocation) {
    if (topic.isEmpty()) {
        invocation.helpText = generalHelp(commands);
        return;
    }
    qsizetype taken = 0;
    // The help command is not in `commands`, so it is compared on its own before the search.
    // `taken` stays 0 for it, hence its separate case in the test below. Another command must use
    // up the whole topic: a name followed by a surplus word does not get that command's help.
    const CliCommand *command =
        topic == helpCommand().words ? &helpCommand() : findCommand(commands, topic, &taken);
    if (command && (command == &helpCommand() || taken == topic.size())) {
        invocation.helpText = command->help();
        return;
    }
    // Only a single word can name a group. Whatever leaves helpText empty here ends as the usage
    // error.
    if (topic.size() == 1)
        invocation.helpText = groupHelp(commands, topic.constFirst());
    if (invocation.helpText.isEmpty())
        invocation.error = QStringLiteral("help: no command is called '%1'").arg(topic.join(u' '));
}

// One command's words and options; sets `error` when they are not understood.
CommandCall parseCall(const QStringList &words, const QList<CliCommand> &commands,
                      QString &helpText, QString &error) {
    CommandCall call;
    qsizetype taken = 0;
    // `taken` is how many words the command's name used up; what follows them is parsed as its
    // options and arguments.
    call.command = findCommand(commands, words, &taken);
    if (!call.command) {
        // mid() and value() allow for a short list, so no words at all give an empty prefix, no
        // group, and then "no command given". For a group, "settings" alone is an error naming its
        // commands, "settings --help" is a help text, and "settings" with another unknown word is
        // an unknown command.
        const QStringList prefix = words.mid(0, 1);
        const QList<CliCommand> group = commandsUnder(commands, prefix);
        if (!group.isEmpty() && (words.size() == 1 || isHelp(words.value(1)))) {
            if (words.size() > 1) {
                helpText = groupHelp(commands, prefix.constFirst());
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
    // Help is looked for before the options are parsed, so a missing argument or a wrong option
    // does not hide it. A "--" among the words turns this search off, because a word after it is a
    // plain argument even when it reads "--help".
    if (std::any_of(rest.cbegin(), rest.cend(), isHelp) && !rest.contains(QStringLiteral("--"))) {
        call.help = true;
        helpText = call.command->help();
        return call;
    }
    call.options = parseOptions(rest, call.command->options);
    // The order matters: the command's own check comes last and so sees only options that parsed
    // and a count within its limits. The argument named as unexpected is the first one too many:
    // with a maximum of 1 and the arguments "a b", at(1) is "b".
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
    // The first case that applies ends the parse: a global error, --help, --version, the help
    // command, then the chain. A global error therefore wins over a --help given with it.
    if (!invocation.global.error.isEmpty()) {
        invocation.error = invocation.global.error;
        return invocation;
    }
    if (invocation.global.help) {
        invocation.helpText = generalHelp(commands);
        return invocation;
    }
    if (invocation.global.version) {
        // The literals are joined by the preprocessor's rules, so QXLINK_VERSION must expand to a
        // string literal. The version travels as helpText and is treated like any help.
        invocation.helpText = QStringLiteral("qxlink-cli " QXLINK_VERSION "\n");
        return invocation;
    }
    const QStringList all = invocation.global.commandWords;
    // value(0) is an empty string when there are no words, where an index would be out of range.
    // The help command takes all the remaining words as its topic, a "+" included.
    if (all.value(0) == helpCommand().name()) {
        parseHelpRequest(all.mid(1), commands, invocation);
        return invocation;
    }
    QStringList words;
    // The loop goes one step past the end so that the last command, which no separator follows, is
    // parsed too. For "a + b" it parses "a" at i = 1 and "b" at i = 3. A leading, trailing or
    // doubled "+" leaves an empty word list, which is refused as "no command given". Words are
    // split before options are parsed, so even "--" does not make a lone "+" an argument.
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && all[i] != CommandSeparator) {
            words.append(all[i]);
            continue;
        }
        const CommandCall call = parseCall(words, commands, invocation.helpText, invocation.error);
        // An error or a help text in one command ends the whole line. The calls parsed before it
        // are still in `calls`, so a caller must look at error and helpText first.
        if (!invocation.error.isEmpty() || !invocation.helpText.isEmpty())
            return invocation;
        invocation.calls.append(call);
        words.clear();
    }
    return invocation;
}

QString generalHelp(const QList<CliCommand> &commands) {
    QList<CliCommand> listed = commands;
    listed.append(helpCommand());
    std::sort(listed.begin(), listed.end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name() < b.name(); });
    // The option and command lists come from their tables, but the usage lines and the exit
    // statuses are fixed text to be kept in step by hand. The last three statuses are 128 plus the
    // signal's number: 1, 2 and 15.
    return QStringLiteral(
               "Usage: qxlink-cli [--port DEVICE | --com N] [--baud RATE] [--trace FILE] "
               "[--json] [--quiet] [--keep-going]\n"
               "                  COMMAND [ARGUMENTS] [+ COMMAND [ARGUMENTS] ...]\n"
               "       qxlink-cli help [COMMAND]\n"
               "Does a 740QX gas meter's chores from a script: settings, response factors, "
               "clock, memory, records.\n"
               "Ports and speeds come from QXLink's settings store unless given here.\n"
               "Commands joined by a lone '+' share one link and run in order; a difference\n"
               "(status 1) does not stop them, any other failure does unless --keep-going\n"
               "is given, and the run ends with the worst status of its commands.\n\n"
               "Global options:\n") +
           optionsHelp(globalOptionRules()) + QStringLiteral("\nCommands:\n") +
           commandList(listed) +
           QStringLiteral(
               "\n'qxlink-cli help COMMAND' or 'qxlink-cli COMMAND --help' tells more of each.\n"
               "\nExit status:\n"
               "  0    done\n"
               "  1    a difference found (settings diff)\n"
               "  2    the command line was not understood; nothing was sent\n"
               "  3    the meter did not answer or the link failed\n"
               "  4    a file or the records database could not be used\n"
               "  129  the terminal closed (SIGHUP) during a log download or poll\n"
               "  130  Ctrl+C (SIGINT) stopped a log download or poll\n"
               "  143  SIGTERM stopped a log download or poll\n");
}
