// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_headers.h"

#include "log_words.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether `line` reads `expected` (capitals, single blanks) in any case and
// with any run of blanks where `expected` has one.
bool sameWords(QByteArrayView line, QByteArrayView expected) {
    qsizetype at = 0;
    for (char wanted : expected) {
        if (at >= line.size())
            return false;
        if (wanted == ' ') {
            if (!isBlank(line[at]))
                return false;
            while (at < line.size() && isBlank(line[at]))
                ++at;
        } else if (upper(line[at++]) != wanted) {
            return false;
        }
    }
    return at == line.size();
}

// Whether `name` holds `letters` (capitals) as its only letters.
bool lettersAre(QByteArrayView name, QByteArrayView letters) {
    qsizetype matched = 0;
    for (char c : name) {
        if (!isAsciiLetter(c))
            continue;
        if (matched == letters.size() || upper(c) != letters[matched])
            return false;
        ++matched;
    }
    return matched == letters.size();
}

// Whether `line` holds `word` (capitals) at `at`, in any case.
bool wordAt(QByteArrayView line, qsizetype at, QByteArrayView word) {
    if (at + word.size() > line.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (upper(line[at + i]) != word[i])
            return false;
    }
    return true;
}

// Whether the word `word` (capitals) stands alone somewhere in `line`.
bool hasWord(QByteArrayView line, QByteArrayView word) {
    for (qsizetype at = 0; at + word.size() <= line.size(); ++at) {
        if ((at > 0 && isAsciiLetter(line[at - 1])) ||
            (at + word.size() < line.size() && isAsciiLetter(line[at + word.size()])))
            continue;
        if (wordAt(line, at, word))
            return true;
    }
    return false;
}

// Calls `field(index, text)` for each field of `line` split at `separator`
// outside double quotes; `text` keeps its quotes.
template <typename Field> void forEachField(QByteArrayView line, char separator, Field field) {
    int index = 0;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype at = 0; at <= line.size(); ++at) {
        if (at < line.size() && line[at] == '"')
            quoted = !quoted;
        if (at < line.size() && (quoted || line[at] != separator))
            continue;
        if (!field(index++, line.sliced(start, at - start)))
            return;
        start = at + 1;
    }
}

QByteArray unquoted(QByteArrayView field) {
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"'))
        return field.sliced(1, field.size() - 2).toByteArray().replace("\"\"", "\"");
    return field.toByteArray();
}

bool isIdPunctuation(char c) {
    return isBlank(c) || c == ':' || c == ',' || c == ';' || c == '"' || c == '=';
}

QByteArrayView withoutPunctuation(QByteArrayView text) {
    while (!text.isEmpty() && isIdPunctuation(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isIdPunctuation(text.back()))
        text.chop(1);
    return text;
}

// Where the label `name ID` ("INST", "USER") starts and ends in `line`, in
// any case and with any blanks between its words; none when it is not there.
struct Label {
    qsizetype start = -1;
    qsizetype end = -1;
};

Label findLabel(QByteArrayView line, QByteArrayView name) {
    for (qsizetype at = 0; at + name.size() <= line.size(); ++at) {
        if ((at > 0 && isAsciiLetter(line[at - 1])) || !wordAt(line, at, name))
            continue;
        qsizetype end = at + name.size();
        while (end < line.size() && isBlank(line[end]))
            ++end;
        if (wordAt(line, end, "ID") && (end + 2 == line.size() || !isAsciiLetter(line[end + 2])))
            return {at, end + 2};
    }
    return {};
}

// The text after `label`, up to `other` when that comes later.
QByteArrayView valueAfter(QByteArrayView line, Label label, Label other) {
    if (label.start < 0)
        return {};
    const qsizetype end = other.start > label.start ? other.start : line.size();
    const QByteArrayView value = withoutPunctuation(line.sliced(label.end, end - label.end));
    return value.isNull() ? QByteArrayView("", 0) : value;
}

// A unit in brackets longer than this is words, not a unit.
constexpr qsizetype LongestUnitName = 12;

// Calls `word(text, bracketed)` for each word of a line of column names, cut
// at separators, blanks and brackets.
template <typename Word> void forEachNameWord(QByteArrayView line, Word word) {
    qsizetype start = 0;
    bool bracketed = false;
    for (qsizetype at = 0; at <= line.size(); ++at) {
        const char c = at < line.size() ? line[at] : ' ';
        const bool opening = c == '(' || c == '[';
        const bool closing = c == ')' || c == ']';
        if (!opening && !closing && !isBlank(c) && c != ',' && c != ';' && c != '"')
            continue;
        if (at > start)
            word(line.sliced(start, at - start), bracketed);
        bracketed = opening || (bracketed && !closing);
        start = at + 1;
    }
}

// "PPM", "Value", "Reading", "Conc (mg/m3)", "Gas [ppb]".
bool namesValue(QByteArrayView name) {
    bool named = false;
    forEachNameWord(name, [&](QByteArrayView word, bool) {
        named = named || readLogUnit(word) || lettersAre(word, "VALUE") ||
                lettersAre(word, "READING") || lettersAre(word, "CONC") ||
                lettersAre(word, "CONCENTRATION") || lettersAre(word, "LEVEL");
    });
    return named;
}

} // namespace

bool isLogTitle(QByteArrayView line) {
    return sameWords(line, "740QX DATA LOG");
}

std::optional<LogColumns> readColumnNames(QByteArrayView line) {
    LogColumns columns;
    bool digitsOutsideUnits = false;
    forEachNameWord(line, [&](QByteArrayView word, bool bracketed) {
        const auto unit = readLogUnit(word);
        if (!unit && word.contains('%'))
            return; // "%" and "LEL" apart
        if (unit)
            columns.unit = unit;
        else if (bracketed && !columns.unit && word.size() <= LongestUnitName) {
            columns.unit = LogUnit::Unknown;
            columns.unitName = word.toByteArray();
        }
        for (char c : word)
            digitsOutsideUnits = digitsOutsideUnits || (!unit && c >= '0' && c <= '9');
    });
    if (digitsOutsideUnits || (!hasWord(line, "DATE") && !hasWord(line, "TIME")))
        return std::nullopt;
    for (char separator : {',', ';', '\t'}) {
        if (line.contains(separator)) {
            columns.separator = separator;
            break;
        }
    }
    if (columns.separator == 0)
        return columns;
    int valueNames = 0;
    forEachField(line, columns.separator, [&](int index, QByteArrayView name) {
        if (lettersAre(name, "INSTID") || lettersAre(name, "INSTRUMENTID"))
            columns.instrumentId = index;
        else if (lettersAre(name, "USERID"))
            columns.userId = index;
        else if (namesValue(name) && valueNames++ == 0)
            columns.value = index;
        columns.count = index + 1;
        return true;
    });
    if (valueNames > 1)
        columns.value = -1;
    return columns;
}

QByteArray columnField(QByteArrayView line, const LogColumns &columns, int index) {
    QByteArray text;
    if (index < 0 || columns.separator == 0)
        return text;
    forEachField(line, columns.separator, [&](int at, QByteArrayView field) {
        if (at < index)
            return true;
        text = unquoted(field);
        return false;
    });
    return text;
}

std::optional<LogIdentifiers> readIdentifiers(QByteArrayView line) {
    const Label instrument = findLabel(line, "INST");
    const Label user = findLabel(line, "USER");
    if (instrument.start < 0 && user.start < 0)
        return std::nullopt;
    const LogIdentifiers ids{valueAfter(line, instrument, user),
                             valueAfter(line, user, instrument)};
    if (ids.instrumentId.size() > LongestId || ids.userId.size() > LongestId)
        return std::nullopt;
    return ids;
}
