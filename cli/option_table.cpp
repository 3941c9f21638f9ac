// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_table.h"

#include <QCoreApplication>
#include <optional>

namespace {
const OptionRule *findRule(const QList<OptionRule> &rules, const QString &name) {
    // The pointer returned points into `rules` and holds only as long as that list lives
    // unchanged.
    for (const OptionRule &rule : rules)
        if (rule.names.contains(name))
            return &rule;
    return nullptr;
}

QString spelled(const QString &name) {
    // A name of one character is a short option: "o" becomes "-o", "port" becomes "--port".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Reads one option word at `i` (and its value after it, when it takes one).
// Returns false with `out.error` set when the word cannot be taken.
bool takeOption(const QStringList &arguments, qsizetype &i, const QList<OptionRule> &rules,
                ParsedOptions &out) {
    const QString &word = arguments[i];
    QString name;
    std::optional<QString> attached;
    const bool isLong = word.startsWith(QStringLiteral("--"));
    if (isLong) {
        name = word.mid(2);
        // Only the first "=" splits, so a value may hold others. "--trace=" attaches an empty
        // value, which still counts as given.
        if (const qsizetype eq = name.indexOf(u'='); eq >= 0) {
            attached = name.mid(eq + 1);
            name.truncate(eq);
        }
    } else {
        // A short option is one letter and the rest of the word its value: "-oa.txt" is "o" with
        // "a.txt". Short flags therefore cannot be bundled.
        name = word.mid(1, 1);
        if (word.size() > 2)
            attached = word.mid(2);
    }
    const OptionRule *rule = findRule(rules, name);
    // The size test refuses a short name after two dashes, such as "--o", though its rule would be
    // found.
    if (!rule || (isLong && name.size() < 2)) {
        out.error = QStringLiteral("unknown option '%1'").arg(word);
        return false;
    }
    // Values are kept under the rule's first name, so two spellings of one option count as the
    // same when looking for repeats. Each rule needs at least one name.
    const QString key = rule->names.constFirst();
    if (out.values.contains(key) && !rule->repeatable) {
        out.error = QStringLiteral("%1 given twice").arg(spelled(name));
        return false;
    }
    if (rule->valueName.isEmpty()) {
        if (attached) {
            out.error = QStringLiteral("%1 takes no value").arg(spelled(name));
            return false;
        }
        // A flag stores an empty string, so that its key is present.
        out.values[key].append(QString());
        return true;
    }
    if (!attached) {
        if (i + 1 >= arguments.size()) {
            out.error = QStringLiteral("%1 needs %2").arg(spelled(name), rule->valueName);
            return false;
        }
        // The next word is the value whatever it looks like, even with a leading dash. Moving `i`
        // here makes the caller's loop skip it.
        attached = arguments[++i];
    }
    out.values[key].append(*attached);
    return true;
}

bool isOptionWord(const QString &word) {
    // A lone "-" is an ordinary word, not an option.
    return word.size() > 1 && word.startsWith(u'-');
}
} // namespace

ParsedOptions parseOptions(const QStringList &arguments, const QList<OptionRule> &rules,
                           StopAt stop) {
    ParsedOptions out;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (optionsEnded || !isOptionWord(word)) {
            // With FirstWord, everything from this word on is handed back unparsed, so a command's
            // own options are not measured against these rules.
            if (stop == StopAt::FirstWord) {
                out.positional = arguments.mid(i);
                return out;
            }
            out.positional.append(word);
        } else if (word == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!takeOption(arguments, i, rules, out)) {
            // The values read before the error stay in `out`, so callers check error first.
            return out;
        }
    }
    return out;
}

QString optionsHelp(const QList<OptionRule> &rules) {
    QStringList lefts;
    for (const OptionRule &rule : rules) {
        QStringList names;
        for (const QString &name : rule.names)
            names.append(spelled(name));
        QString left = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!rule.valueName.isEmpty())
            left += u' ' + rule.valueName;
        lefts.append(left);
    }
    qsizetype width = 0;
    for (const QString &left : lefts)
        width = qMax(width, left.size());
    QString text;
    for (qsizetype i = 0; i < rules.size(); ++i)
        text += lefts[i].leftJustified(width + 2) + rules[i].help + u'\n';
    return text;
}
