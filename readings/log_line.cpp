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
    qsizetype dateAt = -1, dateEnd = -1, timeAt = -1;
    for (qsizetype i = 0; i < words.size() && (dateAt < 0 || timeAt < 0); ++i) {
        const QByteArrayView word = words[i].text;
        if (dateAt < 0 && timeAt < 0 && readIsoDateTime(word, found)) {
            dateAt = dateEnd = timeAt = i;
        } else if (const auto date = dateAt < 0 ? readLogDate(word) : std::nullopt) {
            found.date = *date;
            dateAt = dateEnd = i;
        } else if (const auto named = dateAt < 0 && i + 2 < words.size()
                                          ? readLogDate(word, words[i + 1].text, words[i + 2].text)
                                          : std::nullopt) {
            found.date = *named;
            dateAt = i;
            dateEnd = i += 2;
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
    found.after = std::max(dateEnd, timeAt) + 1;
    return found;
}

LeadingWords leadingWords(const Words &words, qsizetype count) {
    if (count == 0)
        return LeadingWords::None;
    if (count == 1 && !words[0].quoted) {
        const auto number = readLogNumber(words[0].text);
        if (number && number->mark == DecimalMark::None && !number->grouping && !number->twoWays &&
            !number->unit && words[0].text.front() != '-' && words[0].text.front() != '+')
            return LeadingWords::RecordNumber;
    }
    return LeadingWords::Other;
}

// The words after the date and time.
struct Trailing {
    int numbers = 0;
    LogNumber number;  // the first
    int withUnit = 0;  // numbers that carry a unit, attached or in the next word
    LogNumber unitOne; // the first of them
    std::optional<LogUnit> unit;
    bool flags = false;
    bool overRange = false;
    int joins = 0; // pairs of numbers read as one
    bool refused = false;
};

// "12,3", "1.234,5" as one number: the first word without a decimal mark or
// unit, the second digits only.
std::optional<LogNumber> joinedNumber(const LogWord &word, const LogWord &next) {
    if (!word.commaJoined || word.quoted || next.quoted)
        return std::nullopt;
    const auto whole = readLogNumber(word.text);
    const auto decimals = readLogNumber(next.text);
    if (!whole || whole->unit || whole->mark != DecimalMark::None || !decimals ||
        decimals->mark != DecimalMark::None || decimals->grouping || decimals->twoWays ||
        next.text.front() < '0' || next.text.front() > '9')
        return std::nullopt;
    // The two words and the comma between them lie side by side in the line.
    return readLogNumber(QByteArrayView(word.text.data(), next.text.end() - word.text.data()));
}

// The unit the word at `i` (and maybe the next) names; `i` moves past it.
std::optional<LogUnit> unitAt(const Words &words, qsizetype &i) {
    if (const auto unit = readLogUnit(words[i].text))
        return unit;
    if (i + 1 < words.size()) {
        if (const auto unit = readTwoWordUnit(words[i].text, words[i + 1].text)) {
            ++i;
            return unit;
        }
    }
    return std::nullopt;
}

Trailing readTrailing(const Words &words, qsizetype from, bool joinCommas) {
    Trailing trailing;
    std::optional<LogNumber> last; // the number just before, without a unit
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
        } else if (const auto unit = unitAt(words, i)) {
            if (trailing.unit && *trailing.unit != *unit) {
                trailing.refused = true; // two units: which is the value's?
                return trailing;
            }
            trailing.unit = unit;
            // "5.0 ppm": the number before is the one in that unit.
            if (last && trailing.withUnit++ == 0)
                trailing.unitOne = *last;
            last.reset();
            continue;
        } else {
            number = readLogNumber(word);
        }
        last.reset();
        if (!number) {
            // In place of a value a mark is the reading; beside one, a flag.
            if (isOverRangeMark(word))
                trailing.overRange = true;
            else
                trailing.flags = true;
            continue;
        }
        if (trailing.numbers++ == 0)
            trailing.number = *number;
        if (number->unit) {
            if (trailing.unit && *trailing.unit != *number->unit) {
                trailing.refused = true;
                return trailing;
            }
            trailing.unit = number->unit;
            if (trailing.withUnit++ == 0)
                trailing.unitOne = *number;
        } else {
            last = number;
        }
    }
    return trailing;
}

// The reading among the numbers: the only one, or the only one with a unit.
std::optional<LogNumber> theOneNumber(const Trailing &trailing) {
    if (trailing.refused)
        return std::nullopt;
    if (trailing.numbers == 1)
        return trailing.number;
    if (trailing.numbers > 1 && trailing.withUnit == 1)
        return trailing.unitOne;
    return std::nullopt;
}

// A value before the date and time, when nothing after them is one: a word
// that is no record number, alone or after one.
std::optional<LogNumber> valueBefore(const Words &words, qsizetype count) {
    if (count == 0 || count > 2 || words[count - 1].quoted)
        return std::nullopt;
    const auto number = readLogNumber(words[count - 1].text);
    if (!number)
        return std::nullopt;
    const bool recordNumberShape =
        number->mark == DecimalMark::None && !number->grouping && !number->twoWays && !number->unit;
    if (count == 2 ? !readLogNumber(words[0].text) : recordNumberShape)
        return std::nullopt;
    return number;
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
    const bool commaJoined = std::any_of(split.words.begin() + found->after, split.words.end(),
                                         [](const LogWord &word) { return word.commaJoined; });
    // "0,5ppm" is one number with a unit where commas may join numbers.
    if (separate.numbers == 1 || !commaJoined)
        reading.value = theOneNumber(separate);
    const Trailing joined =
        commaJoined ? readTrailing(split.words, found->after, true) : Trailing();
    if (joined.joins > 0)
        reading.joinedValue = theOneNumber(joined);
    const Trailing &used = reading.value || !reading.joinedValue ? separate : joined;
    reading.unit = used.unit;
    reading.flags = used.flags || (used.overRange && used.numbers > 0);
    reading.commaSeparated = split.commas > joined.joins;
    if (reading.value || reading.joinedValue)
        return reading;
    if (separate.numbers > 1) {
        reading.severalNumbers = true;
        return reading;
    }
    if (separate.numbers == 0 && separate.overRange) {
        reading.overRange = true;
        reading.value = LogNumber{0, DecimalMark::None, 0, 0, 0, std::nullopt, true};
        return reading;
    }
    if (separate.numbers == 0) {
        if (const auto before = valueBefore(split.words, found->first)) {
            reading.value = before;
            reading.unit = before->unit ? before->unit : separate.unit;
            reading.valueFirst = true;
            reading.leading = LeadingWords::None;
            return reading;
        }
    }
    return std::nullopt;
}
