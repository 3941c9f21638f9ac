// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One option a command line may hold: "-o FILE", "--only FIELD=VALUE".
struct OptionRule {
    QStringList names; // "o", "output": one letter for "-o", words for "--output"
    QString valueName; // empty for a switch
    QString help;
    bool repeatable = false;
};

// A command line split into the options of a table and the other words.
struct ParsedOptions {
    QMap<QString, QStringList> values; // by the option's first name; a switch holds one empty text
    QStringList positional;
    QString error; // why the command line was refused; empty when it was not

    bool isSet(const QString &name) const { return values.contains(name); }
    QString value(const QString &name) const { return values.value(name).value(0); }
};

enum class StopAt {
    End,       // options may follow other words, as in "settings get -o x.740"
    FirstWord, // the global options end at the command's first word
};

// Reads `arguments` by `rules`: "--name VALUE", "--name=VALUE", "-n VALUE",
// "-nVALUE"; "--" ends the options. An option not in the table, a missing
// value or an option given twice that may not be is an error.
ParsedOptions parseOptions(const QStringList &arguments, const QList<OptionRule> &rules,
                           StopAt stop = StopAt::End);

// The table as help lines: "  -o, --output FILE   Save ...".
QString optionsHelp(const QList<OptionRule> &rules);
