// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture_script.h"

#include <QStringList>

// Splits the text into lines, skips blanks and comments, and appends each remaining line to
// `steps` as a step or as an expectation of the last step.
bool parseFixtureScript(const QString &text, QList<FixtureStep> &steps, QString &error) {
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int lineNumber = i + 1;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        if (!line.front().isSpace()) {
            steps.append({line.trimmed(), lineNumber, {}});
            continue;
        }
        // The first ": " divides the line, so "  status: a: b" gives the key "status" and the
        // value "a: b".
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (steps.isEmpty() || colon < 0) {
            error = QStringLiteral("line %1: an indented line is \"key: value\" below a step")
                        .arg(lineNumber);
            return false;
        }
        steps.last().expected.append({line.left(colon).trimmed(), line.mid(colon + 2), lineNumber});
    }
    return true;
}
