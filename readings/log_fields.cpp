// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_fields.h"

#include "log_words.h"

#include <QVarLengthArray>
#include <array>

namespace {

// Recognizes single words of a log line as dates, times, numbers or marks, working on bytes
// without allocating strings. The readers share digitsAt(), which moves a position through the
// word, and they return nothing unless the whole word fits. They judge shape more than meaning: a
// date may still name an impossible day, and a number such as "1,100" is returned with both of its
// readings for the caller to settle.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at `at`, at most `most` of them; 0 digits when none.
struct Digits {
    int value = 0;
    // Tells a missing number from a written zero, and "27" from "2027" where the length decides
    // what a number is.
    int count = 0;
};

// Stops after `most` digits even when more follow, so callers must check what stands at `at` next.
// The small limits also keep `value` from overflowing.
Digits digitsAt(QByteArrayView word, qsizetype &at, int most) {
    Digits digits;
    while (at < word.size() && isDigit(word[at]) && digits.count < most) {
        digits.value = digits.value * 10 + (word[at] - '0');
        ++digits.count;
        ++at;
    }
    return digits;
}

// 0 for AM, 12 for PM.
std::optional<int> meridiemHours(QByteArrayView word) {
    if (word.isEmpty() || (asciiLower(word[0]) != 'a' && asciiLower(word[0]) != 'p'))
        return std::nullopt;
    for (QByteArrayView am : {"am", "a.m.", "a"}) {
        if (sameLetters(word, am))
            return 0;
    }
    for (QByteArrayView pm : {"pm", "p.m.", "p"}) {
        if (sameLetters(word, pm))
            return 12;
    }
    return std::nullopt;
}

std::optional<LogTime> onTwelveHourClock(const LogTime &time, int meridiem) {
    const int hour = time.time.hour();
    // Hours 0 and 13 to 23 do not exist on a twelve-hour clock, and a time that already had its AM
    // or PM takes no second one.
    if (time.twelveHour || hour < 1 || hour > 12)
        return std::nullopt;
    LogTime twelveHour = time;
    // Shifts by the difference between the two clocks: 12 AM moves back 12 hours to 0, 12 PM
    // stays, and 2 PM moves on 12 hours to 14.
    twelveHour.time = time.time.addSecs(3600 * (hour % 12 + meridiem - hour));
    twelveHour.twelveHour = true;
    return twelveHour;
}

// The month of an English or German abbreviation ("Sep", "Okt.", "Mär",
// "März", "Sept"); 0 for any other word.
int monthNamed(QByteArrayView word) {
    if (word.endsWith('.'))
        word.chop(1);
    // Lengths are in bytes: "März" has five in UTF-8 and four in Latin-1.
    if (word.size() < 3 || word.size() > 5)
        return 0;
    // Row n holds the names of month n + 1, padded with null. Umlauts appear both as written in
    // this source and as the single Latin-1 byte E4, since a log may come in either encoding.
    static const char *const names[][3] = {
        {"jan", "jän", "j\xE4n"},  {"feb", nullptr, nullptr}, {"mar", "mär", "m\xE4r"},
        {"apr", nullptr, nullptr}, {"may", "mai", nullptr},   {"jun", nullptr, nullptr},
        {"jul", nullptr, nullptr}, {"aug", nullptr, nullptr}, {"sep", "sept", nullptr},
        {"oct", "okt", nullptr},   {"nov", nullptr, nullptr}, {"dec", "dez", nullptr},
    };
    // "März", "Mrz" and "Juni", "Juli" are written out too.
    if (sameLetters(word, "mrz") || sameLetters(word, "m\xC3\xA4rz") ||
        sameLetters(word, "m\xE4rz"))
        return 3;
    if (sameLetters(word, "juni"))
        return 6;
    if (sameLetters(word, "juli"))
        return 7;
    for (int month = 0; month < 12; ++month) {
        for (const char *name : names[month]) {
            if (name && sameLetters(word, name))
                return month + 1;
        }
    }
    return 0;
}

// Longer numbers are no reading in ppm: a million ppm is the whole air.
constexpr int MostWholeDigits = 7;
// Also sets the size of PowersOfTen: when raising it, add the new powers, or the missing entries
// are 0 and become divisors. The two limits together allow 13 digits, which a double holds
// exactly.
constexpr int MostDecimals = 6;

constexpr std::array<double, MostDecimals + 1> PowersOfTen{1, 10, 100, 1e3, 1e4, 1e5, 1e6};

} // namespace

std::optional<LogDate> readLogDate(QByteArrayView word) {
    qsizetype at = 0;
    const Digits first = digitsAt(word, at, 4);
    if (first.count == 0 || at >= word.size())
        return std::nullopt;
    const char separator = word[at];
    if (separator != '/' && separator != '.' && separator != '-')
        return std::nullopt;
    const qsizetype secondStart = ++at;
    const qsizetype secondEnd = word.indexOf(separator, secondStart);
    if (secondEnd < 0)
        return std::nullopt;
    // A month name is tried first; numbers yield 0 here and go on to the numeric form below, with
    // `at` still at the second part.
    if (const int month = monthNamed(word.sliced(secondStart, secondEnd - secondStart))) {
        at = secondEnd + 1;
        const Digits third = digitsAt(word, at, 4);
        if (at != word.size())
            return std::nullopt;
        if (first.count == 4 && third.count >= 1 && third.count <= 2)
            return LogDate{month, third.value, first.value, false, true, true};
        if (first.count <= 2 && (third.count == 2 || third.count == 4))
            return LogDate{month, first.value, third.value, third.count == 2, false, true};
        return std::nullopt;
    }
    const Digits second = digitsAt(word, at, 2);
    if (second.count == 0 || at >= word.size() || word[at] != separator)
        return std::nullopt;
    const Digits third = digitsAt(word, ++at, 4);
    if (at != word.size())
        return std::nullopt;
    // Four digits in front make it year, month, day. Otherwise the year is last and needs two or
    // four digits, so "1.2.3" is no date. Ranges are not checked: 24/09/2027 must pass here, as
    // its order is still open.
    if (first.count == 4 && third.count >= 1 && third.count <= 2)
        return LogDate{second.value, third.value, first.value, false, true};
    if (first.count <= 2 && (third.count == 2 || third.count == 4))
        return LogDate{first.value, second.value, third.value, third.count == 2, false};
    return std::nullopt;
}

std::optional<LogDate> readLogDate(QByteArrayView a, QByteArrayView b, QByteArrayView c) {
    auto wholeNumber = [](QByteArrayView word, int most) -> std::optional<Digits> {
        if (word.endsWith('.'))
            word.chop(1);
        qsizetype at = 0;
        const Digits digits = digitsAt(word, at, most);
        if (digits.count == 0 || at != word.size())
            return std::nullopt;
        return digits;
    };
    int month = monthNamed(b);
    // Day before month is tried first, then month before day. For "Sep 24 2027" the second word
    // names no month, so `month` is read again from the first.
    std::optional<Digits> day = month ? wholeNumber(a, 2) : std::nullopt;
    if (!day) {
        month = monthNamed(a);
        day = month ? wholeNumber(b, 2) : std::nullopt;
    }
    qsizetype at = 0;
    const Digits year = digitsAt(c, at, 4);
    if (!day || at != c.size() || (year.count != 2 && year.count != 4))
        return std::nullopt;
    return LogDate{month, day->value, year.value, year.count == 2, false, true};
}

std::optional<LogTime> readLogTime(QByteArrayView word) {
    qsizetype at = 0;
    const Digits hour = digitsAt(word, at, 2);
    if (hour.count == 0 || at >= word.size() || word[at] != ':')
        return std::nullopt;
    const Digits minute = digitsAt(word, ++at, 2);
    Digits second, fraction;
    if (at < word.size() && word[at] == ':') {
        second = digitsAt(word, ++at, 2);
        if (second.count != 2)
            return std::nullopt;
        // The mark is taken only with a digit after it; a trailing one stays unread and makes the
        // whole word fail.
        if (at + 1 < word.size() && (word[at] == '.' || word[at] == ',') && isDigit(word[at + 1])) {
            fraction = digitsAt(word, ++at, 3);
            while (at < word.size() && isDigit(word[at]))
                ++at; // below a millisecond
        }
    }
    // Scales the fraction to milliseconds: ".2" becomes 200 and ".25" becomes 250; without a
    // fraction it stays 0.
    for (; fraction.count < 3; ++fraction.count)
        fraction.value *= 10;
    // QTime does the range check, so hour 24 or second 60 is turned down.
    const QTime time(hour.value, minute.value, second.value, fraction.value);
    if (minute.count != 2 || !time.isValid())
        return std::nullopt;
    LogTime read;
    read.time = time;
    if (at == word.size())
        return read;
    // "Z", "+02:00", "-0500", "+02"
    if ((word[at] == 'Z' || word[at] == 'z') && at + 1 == word.size()) {
        read.offsetSeconds = 0;
        read.utc = true;
        return read;
    }
    if (word[at] == '+' || word[at] == '-') {
        const int sign = word[at] == '-' ? -1 : 1;
        const Digits hours = digitsAt(word, ++at, 2);
        if (at < word.size() && word[at] == ':')
            ++at;
        // Minutes may be left out: "+02" gives 7200 seconds, and "-0530" gives -(5 * 3600 + 30 *
        // 60) = -19800.
        const Digits minutes = digitsAt(word, at, 2);
        if (hours.count != 2 || (minutes.count != 0 && minutes.count != 2) || at != word.size() ||
            hours.value > 14 || minutes.value > 59)
            return std::nullopt;
        read.offsetSeconds = sign * (hours.value * 3600 + minutes.value * 60);
        return read;
    }
    // "2:05PM"
    if (const auto meridiem = meridiemHours(word.sliced(at)))
        return onTwelveHourClock(read, *meridiem);
    return std::nullopt;
}

std::optional<LogTime> withMeridiem(const LogTime &time, QByteArrayView word) {
    // A lone "a" or "p" counts only when attached to the time, as in "2:05p"; as a word of its own
    // it could be anything.
    if (const auto meridiem = meridiemHours(word); meridiem && word.size() > 1)
        return onTwelveHourClock(time, *meridiem);
    return std::nullopt;
}

std::optional<LogNumber> readLogNumber(QByteArrayView word) {
    LogNumber number;
    qsizetype at = 0;
    const bool negative = !word.isEmpty() && word[0] == '-';
    if (!word.isEmpty() && (word[0] == '-' || word[0] == '+'))
        ++at;
    // The digits, and the separators between them with the digits after each.
    struct Group {
        char separator;
        int digits;
    };
    // "1,234.5" gives `leading` 1 and the groups comma with 3 digits and point with 1; `digits`
    // holds 12345.
    QVarLengthArray<Group, 4> groups;
    QVarLengthArray<char, 24> digits;
    int leading = 0;
    for (; at < word.size(); ++at) {
        const char c = word[at];
        if (isDigit(c)) {
            // The last place is overwritten with 'x' once the buffer is full, which marks the
            // number as implausible further down.
            if (digits.size() < 24)
                digits.append(c);
            else
                digits.back() = 'x'; // too long to be plausible, still one number
            if (groups.isEmpty())
                ++leading;
            else
                ++groups.back().digits;
        } else if ((c == '.' || c == ',' || c == '\'' || c == ' ') && leading > 0 &&
                   (groups.isEmpty() || groups.back().digits > 0)) {
            groups.append({c, 0});
        } else {
            break;
        }
    }
    // Digits must stand before the first separator and after the last, so ".5" and "5." are no
    // numbers.
    if (leading == 0 || (!groups.isEmpty() && groups.back().digits == 0))
        return std::nullopt;
    if (at < word.size()) {
        number.unit = readLogUnit(word.sliced(at));
        if (!number.unit)
            return std::nullopt;
    }
    // How many digits are decimals, read one way and the other.
    int decimals = 0;
    // A thousands group does not start with a padded zero, so "01'234" is refused.
    const bool leadingZero = digits[0] == '0' && leading > 1;
    // With one separator, a quote or blank can only group thousands. A comma or point before
    // exactly three digits is open, unless the number starts with 0: "0,123" can only be 0.123.
    if (groups.size() == 1) {
        const Group only = groups[0];
        if (only.separator == '\'' || only.separator == ' ') {
            if (only.digits != 3 || leading > 3 || leadingZero)
                return std::nullopt;
            number.grouping = only.separator;
        } else if (only.digits == 3 && leading <= 3 && digits[0] != '0') {
            number.twoWays = only.separator;
            decimals = 3;
        } else {
            number.mark = only.separator == '.' ? DecimalMark::Point : DecimalMark::Comma;
            decimals = only.digits;
        }
    } else if (groups.size() > 1) {
        // With several separators, all but the last must be the same and have three digits after
        // them. The last either repeats it, as in "1.234.567", or is the decimal mark, as in
        // "1'234,5".
        const char grouping = groups[0].separator;
        const Group last = groups.back();
        if (leading > 3 || leadingZero)
            return std::nullopt;
        for (qsizetype i = 0; i + 1 < groups.size(); ++i) {
            if (groups[i].separator != grouping || groups[i].digits != 3)
                return std::nullopt;
        }
        number.grouping = grouping;
        if (last.separator == grouping) {
            if (last.digits != 3)
                return std::nullopt;
        } else if (last.separator == '\'' || last.separator == ' ') {
            return std::nullopt;
        } else {
            number.mark = last.separator == '.' ? DecimalMark::Point : DecimalMark::Comma;
            decimals = last.digits;
        }
    }
    // An implausible number is still returned, with its unit and marks but with both values left
    // at 0, so callers must look at `plausible` before using them.
    const qsizetype whole = digits.size() - decimals;
    number.plausible =
        !digits.contains('x') && whole <= MostWholeDigits && decimals <= MostDecimals;
    if (!number.plausible)
        return number;
    // Whole and decimal digits together stay below 2^53, so the quotient is
    // the nearest double to the number written.
    double mantissa = 0;
    for (char c : digits)
        mantissa = mantissa * 10 + (c - '0');
    if (negative)
        mantissa = -mantissa;
    number.value = mantissa / PowersOfTen[decimals];
    // The same digits without the decimal mark: "1,100" has three decimals, so `value` is 1100 /
    // 1000 = 1.1 and this is 1100.
    number.groupedValue = mantissa;
    return number;
}

bool isOverRangeMark(QByteArrayView word) {
    // Three dashes or more; one or two are not taken as a mark.
    if (word.size() >= 3 && word.count('-') == word.size())
        return true;
    for (QByteArrayView mark : {"ovr", "or", "over", "o/r", "ol", "ovf", "overrange", "over-range",
                                "overflow", ">range"}) {
        if (sameLetters(word, mark))
            return true;
    }
    return false;
}

bool isNotANumber(QByteArrayView word) {
    // Dropping one sign lets "-inf" and "+nan" match the bare words.
    if (!word.isEmpty() && (word[0] == '-' || word[0] == '+'))
        word = word.sliced(1);
    return sameLetters(word, "nan") || sameLetters(word, "inf") || sameLetters(word, "infinity");
}
