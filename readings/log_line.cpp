// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_line.h"

#include "log_words.h"

#include <algorithm>

namespace {

using Words = QVarLengthArray<LogWord, 16>;

struct DateAndTime {
    LogDate date;
    LogTime time;
    qsizetype first = -1; // the index of the first of the two words
    qsizetype after = -1; // the index of the word after the two and any AM/PM
};

// "2027-09-24T14:05:09": the "T" after a date of 8 to 10 characters.
bool readIsoDateTime(QByteArrayView word, DateAndTime &found) {
    qsizetype t = 8;
    while (t < std::min<qsizetype>(word.size(), 11) && word[t] != 'T' && word[t] != 't')
        ++t;
    if (t >= std::min<qsizetype>(word.size(), 11))
        return false;
    const auto date = readLogDate(word.first(t));
    const auto time = readLogTime(word.sliced(t + 1));
    if (!date || !time || !date->yearFirst)
        return false;
    found.date = *date;
    found.time = *time;
    return true;
}

std::optional<DateAndTime> findDateAndTime(const Words &words) {
    DateAndTime found;
    qsizetype dateAt = -1, timeAt = -1;
    for (qsizetype i = 0; i < words.size() && (dateAt < 0 || timeAt < 0); ++i) {
        const QByteArrayView word = words[i].text;
        if (dateAt < 0 && timeAt < 0 && readIsoDateTime(word, found)) {
            dateAt = timeAt = i;
        } else if (const auto date = dateAt < 0 ? readLogDate(word) : std::nullopt) {
            found.date = *date;
            dateAt = i;
        } else if (const auto time = timeAt < 0 ? readLogTime(word) : std::nullopt) {
            found.time = *time;
            timeAt = i;
            if (i + 1 < words.size()) {
                if (const auto twelveHour = withMeridiem(*time, words[i + 1].text)) {
                    found.time = *twelveHour;
                    ++i;
                    timeAt = i;
                }
            }
        } else if ((dateAt >= 0 || timeAt >= 0) && readLogNumber(word)) {
            return std::nullopt; // a number between the date and the time
        }
    }
    if (dateAt < 0 || timeAt < 0)
        return std::nullopt;
    found.first = std::min(dateAt, timeAt);
    found.after = std::max(dateAt, timeAt) + 1;
    return found;
}

LeadingWords leadingWords(const Words &words, qsizetype count) {
    if (count == 0)
        return LeadingWords::None;
    if (count == 1 && !words[0].quoted) {
        const auto number = readLogNumber(words[0].text);
        if (number && number->mark == DecimalMark::None && !number->withUnit &&
            words[0].text.front() != '-' && words[0].text.front() != '+')
            return LeadingWords::RecordNumber;
    }
    return LeadingWords::Other;
}

// The words after the date and time.
struct Trailing {
    int numbers = 0;
    LogNumber number; // the first
    bool unit = false;
    bool flags = false;
    int joins = 0; // pairs of numbers read as one
    bool refused = false;
};

// "12,3" as one number: both words plain, the second digits only.
std::optional<LogNumber> joinedNumber(const LogWord &word, const LogWord &next) {
    if (!word.commaJoined || word.quoted || next.quoted)
        return std::nullopt;
    const auto whole = readLogNumber(word.text);
    const auto decimals = readLogNumber(next.text);
    if (!whole || whole->withUnit || whole->mark != DecimalMark::None || !decimals ||
        decimals->mark != DecimalMark::None || next.text.front() < '0' || next.text.front() > '9')
        return std::nullopt;
    // The two words and the comma between them lie side by side in the line.
    return readLogNumber(QByteArrayView(word.text.data(), next.text.end() - word.text.data()));
}

Trailing readTrailing(const Words &words, qsizetype from, bool joinCommas) {
    Trailing trailing;
    for (qsizetype i = from; i < words.size(); ++i) {
        const QByteArrayView word = words[i].text;
        std::optional<LogNumber> number;
        if (joinCommas && i + 1 < words.size())
            number = joinedNumber(words[i], words[i + 1]);
        if (number) {
            ++trailing.joins;
            ++i;
        } else if (readLogDate(word) || readLogTime(word) || isNotANumber(word)) {
            trailing.refused = true;
            return trailing;
        } else if (isPpm(word)) {
            trailing.unit = true;
            continue;
        } else {
            number = readLogNumber(word);
        }
        if (!number) {
            trailing.flags = true;
            continue;
        }
        if (trailing.numbers++ == 0)
            trailing.number = *number;
        trailing.unit = trailing.unit || number->withUnit;
    }
    return trailing;
}

std::optional<LogNumber> theOneNumber(const Trailing &trailing) {
    if (trailing.refused || trailing.numbers != 1)
        return std::nullopt;
    return trailing.number;
}

} // namespace

std::optional<LogLineReading> readReadingLine(QByteArrayView line) {
    // Every time of day has a colon; most lines that are no reading have none.
    if (!line.contains(':'))
        return std::nullopt;
    const LogWords split = splitLogWords(line);
    if (split.tooMany)
        return std::nullopt;
    const auto found = findDateAndTime(split.words);
    if (!found)
        return std::nullopt;
    LogLineReading reading;
    reading.date = found->date;
    reading.time = found->time;
    reading.leading = leadingWords(split.words, found->first);
    reading.commaFields = split.commas + 1;

    const Trailing separate = readTrailing(split.words, found->after, false);
    if (separate.refused)
        return std::nullopt;
    reading.value = theOneNumber(separate);
    const bool commaJoined = std::any_of(split.words.begin() + found->after, split.words.end(),
                                         [](const LogWord &word) { return word.commaJoined; });
    const Trailing joined =
        commaJoined ? readTrailing(split.words, found->after, true) : Trailing();
    if (joined.joins > 0)
        reading.joinedValue = theOneNumber(joined);
    if (!reading.value && !reading.joinedValue)
        return std::nullopt;
    const Trailing &used = reading.value ? separate : joined;
    reading.unit = used.unit;
    reading.flags = used.flags;
    reading.commaSeparated = split.commas > joined.joins;
    return reading;
}
