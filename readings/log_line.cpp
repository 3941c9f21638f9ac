// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_line.h"

#include <QList>
#include <optional>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(QByteArrayView text) {
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return !text.isEmpty();
}

// Words separated by blanks or tabs.
QList<QByteArrayView> words(QByteArrayView line) {
    QList<QByteArrayView> result;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || line[i] == ' ' || line[i] == '\t';
        if (!blank && start < 0)
            start = i;
        if (blank && start >= 0) {
            result.append(line.sliced(start, i - start));
            start = -1;
        }
    }
    return result;
}

// Comma-separated fields; a field in double quotes may hold commas and "".
QList<QByteArray> commaFields(QByteArrayView line) {
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    qsizetype run = 0; // start of the characters not yet taken
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c != '"' && (c != ',' || quoted))
            continue;
        fields.last().append(line.sliced(run, i - run));
        run = i + 1;
        if (c == ',') {
            fields.append(QByteArray());
        } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
            fields.last().append('"');
            run = ++i + 1;
        } else {
            quoted = !quoted;
        }
    }
    fields.last().append(line.sliced(run));
    for (QByteArray &field : fields)
        field = field.trimmed();
    return fields;
}

// "09/24/27", also with "." or "-" and four-digit years.
std::optional<LogDate> readDate(QByteArrayView text) {
    const qsizetype slash = text.indexOf('/') >= 0   ? text.indexOf('/')
                            : text.indexOf('.') >= 0 ? text.indexOf('.')
                                                     : text.indexOf('-');
    if (slash < 0)
        return std::nullopt;
    const qsizetype secondSlash = text.indexOf(text[slash], slash + 1);
    if (secondSlash < 0)
        return std::nullopt;
    const QByteArrayView first = text.first(slash),
                         second = text.sliced(slash + 1, secondSlash - slash - 1),
                         year = text.sliced(secondSlash + 1);
    if (!allDigits(first) || !allDigits(second) || !allDigits(year) || first.size() > 2 ||
        second.size() > 2 || (year.size() != 2 && year.size() != 4))
        return std::nullopt;
    return LogDate{first.toInt(), second.toInt(), year.toInt(), year.size() == 2};
}

// "14:05:09" or "14:05".
std::optional<QTime> readTime(QByteArrayView text) {
    int parts[3] = {0, 0, 0};
    int count = 0, digits = 0;
    for (char c : text) {
        if (c == ':' && digits > 0 && count < 2) {
            ++count;
            digits = 0;
        } else if (isDigit(c) && digits < 2) {
            parts[count] = parts[count] * 10 + (c - '0');
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    const QTime time(parts[0], parts[1], parts[2]);
    if (count == 0 || digits == 0 || !time.isValid())
        return std::nullopt;
    return time;
}

struct Value {
    double ppm;
    DecimalMark mark;
};

// Longer numbers are no reading in ppm: a million ppm is the whole air.
constexpr qsizetype MostWholeDigits = 7;
constexpr qsizetype MostDecimals = 6;

// "12.3", "12,3", "123", "-0.4".
std::optional<Value> readValue(QByteArrayView text) {
    const QByteArrayView number = text.startsWith('-') ? text.sliced(1) : text;
    const qsizetype at = std::max(number.indexOf('.'), number.indexOf(','));
    const QByteArrayView whole = at < 0 ? number : number.first(at);
    const QByteArrayView decimals = at < 0 ? QByteArrayView() : number.sliced(at + 1);
    if (!allDigits(whole) || whole.size() > MostWholeDigits || decimals.size() > MostDecimals ||
        (at >= 0 && !allDigits(decimals)))
        return std::nullopt;
    if (at < 0)
        return Value{text.toDouble(), DecimalMark::None};
    QByteArray plain = text.toByteArray();
    plain[plain.size() - number.size() + at] = '.';
    return Value{plain.toDouble(), number[at] == '.' ? DecimalMark::Point : DecimalMark::Comma};
}

std::optional<LogDataFields> readData(QByteArrayView date, QByteArrayView time,
                                      QByteArrayView value) {
    const auto d = readDate(date);
    const auto t = readTime(time);
    const auto v = readValue(value);
    if (!d || !t || !v)
        return std::nullopt;
    LogDataFields fields;
    fields.date = *d;
    fields.time = *t;
    fields.ppm = v->ppm;
    fields.mark = v->mark;
    return fields;
}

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

LogLine kindOnly(LogLineKind kind) {
    LogLine line;
    line.kind = kind;
    return line;
}

// "INST ID 00000000  USER ID 000000000"
std::optional<LogLine> readIdentifiers(QByteArrayView line) {
    if (line.size() < 7 || !sameWords(line.first(7), "INST ID"))
        return std::nullopt;
    const qsizetype user = line.toByteArray().toUpper().indexOf("USER ID");
    if (user < 0)
        return std::nullopt;
    LogLine result = kindOnly(LogLineKind::Identifiers);
    result.instrumentId = line.sliced(7, user - 7).trimmed().toByteArray();
    result.userId = line.sliced(user + 7).trimmed().toByteArray();
    return result;
}

} // namespace

LogLine readLogLine(QByteArrayView raw) {
    const QByteArrayView line = QByteArrayView(raw).trimmed();
    if (line.isEmpty())
        return kindOnly(LogLineKind::Blank);
    // Headers start with a letter or the meter's name; most data lines with a digit.
    if (!isDigit(line[0]) || line.startsWith("740")) {
        if (sameWords(line, "740QX DATA LOG") || sameWords(line, "INST ID,USER ID,DATE,TIME,PPM"))
            return kindOnly(LogLineKind::SectionStart);
        if (sameWords(line, "DATE TIME PPM"))
            return kindOnly(LogLineKind::ColumnNames);
        if (auto ids = readIdentifiers(line))
            return *ids;
    }

    LogLine result = kindOnly(LogLineKind::Unknown);
    const QList<QByteArray> fields = line.contains(',') ? commaFields(line) : QList<QByteArray>();
    if (fields.size() == 5) {
        if (auto data = readData(fields[2], fields[3], fields[4])) {
            result.kind = LogLineKind::Data;
            result.data = *data;
            result.data.hasIds = true;
            result.data.instrumentId = fields[0];
            result.data.userId = fields[1];
        }
        return result;
    }
    const QList<QByteArrayView> columns = words(line);
    if (columns.size() == 3) {
        if (auto data = readData(columns[0], columns[1], columns[2])) {
            result.kind = LogLineKind::Data;
            result.data = *data;
        }
    }
    return result;
}
