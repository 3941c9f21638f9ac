// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_field.h"

namespace {
bool startsLikeAFormula(const QString &text) {
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    // front() must not be called on an empty text, so that test comes first.
    return !text.isEmpty() && FormulaStarts.contains(text.front());
}

bool needsQuotes(const QString &text) {
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\r') ||
           text.contains(u'\n');
}
} // namespace

QString csvField(const QString &text) {
    // The apostrophe goes in before the quotes are considered, so it ends up inside them: =A,B
    // becomes "'=A,B".
    QString field = startsLikeAFormula(text) ? u'\'' + text : text;
    if (!needsQuotes(field))
        return field;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}
