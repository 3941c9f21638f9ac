// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_fields.h"

#include <array>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameLetters(QByteArrayView word, QByteArrayView lowerCase) {
    if (word.size() != lowerCase.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (lower(word[i]) != lowerCase[i])
            return false;
    }
    return true;
}

// Reads the digits at `at`, at most `most` of them; 0 digits when none.
struct Digits {
    int value = 0;
    int count = 0;
};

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
    if (word.isEmpty() || (lower(word[0]) != 'a' && lower(word[0]) != 'p'))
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
    if (time.twelveHour || hour < 1 || hour > 12)
        return std::nullopt;
    return LogTime{time.time.addSecs(3600 * (hour % 12 + meridiem - hour)), true};
}

// Longer numbers are no reading in ppm: a million ppm is the whole air.
constexpr int MostWholeDigits = 7;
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
    const Digits second = digitsAt(word, ++at, 2);
    if (second.count == 0 || at >= word.size() || word[at] != separator)
        return std::nullopt;
    const Digits third = digitsAt(word, ++at, 4);
    if (at != word.size())
        return std::nullopt;
    if (first.count == 4 && third.count >= 1 && third.count <= 2)
        return LogDate{second.value, third.value, first.value, false, true};
    if (first.count <= 2 && (third.count == 2 || third.count == 4))
        return LogDate{first.value, second.value, third.value, third.count == 2, false};
    return std::nullopt;
}

std::optional<LogTime> readLogTime(QByteArrayView word) {
    qsizetype at = 0;
    const Digits hour = digitsAt(word, at, 2);
    if (hour.count == 0 || at >= word.size() || word[at] != ':')
        return std::nullopt;
    const Digits minute = digitsAt(word, ++at, 2);
    Digits second;
    if (at < word.size() && word[at] == ':') {
        second = digitsAt(word, ++at, 2);
        if (second.count != 2)
            return std::nullopt;
    }
    const QTime time(hour.value, minute.value, second.value);
    if (minute.count != 2 || !time.isValid())
        return std::nullopt;
    const LogTime read{time, false};
    if (at == word.size())
        return read;
    // "2:05PM"
    if (const auto meridiem = meridiemHours(word.sliced(at)))
        return onTwelveHourClock(read, *meridiem);
    return std::nullopt;
}

std::optional<LogTime> withMeridiem(const LogTime &time, QByteArrayView word) {
    if (const auto meridiem = meridiemHours(word); meridiem && word.size() > 1)
        return onTwelveHourClock(time, *meridiem);
    return std::nullopt;
}

std::optional<LogNumber> readLogNumber(QByteArrayView word) {
    LogNumber number;
    if (word.size() > 3 && isPpm(word.last(3))) {
        number.withUnit = true;
        word.chop(3);
    }
    qsizetype at = 0;
    const bool negative = !word.isEmpty() && word[0] == '-';
    if (!word.isEmpty() && (word[0] == '-' || word[0] == '+'))
        ++at;
    // Counted past the plausible, so that a long number is still one number.
    qsizetype whole = 0, decimals = 0;
    double mantissa = 0;
    for (; at < word.size() && isDigit(word[at]); ++at, ++whole)
        mantissa = mantissa * 10 + (word[at] - '0');
    if (whole == 0)
        return std::nullopt;
    if (at < word.size() && (word[at] == '.' || word[at] == ',')) {
        number.mark = word[at] == '.' ? DecimalMark::Point : DecimalMark::Comma;
        for (++at; at < word.size() && isDigit(word[at]); ++at, ++decimals) {
            if (decimals < MostDecimals)
                mantissa = mantissa * 10 + (word[at] - '0');
        }
        if (decimals == 0)
            return std::nullopt;
    }
    if (at != word.size())
        return std::nullopt;
    number.plausible = whole <= MostWholeDigits && decimals <= MostDecimals;
    // Whole and decimal digits together stay below 2^53, so the quotient is
    // the nearest double to the number written.
    if (number.plausible)
        number.value = (negative ? -mantissa : mantissa) / PowersOfTen[decimals];
    return number;
}

bool isPpm(QByteArrayView word) {
    return sameLetters(word, "ppm");
}

bool isNotANumber(QByteArrayView word) {
    if (!word.isEmpty() && (word[0] == '-' || word[0] == '+'))
        word = word.sliced(1);
    return sameLetters(word, "nan") || sameLetters(word, "inf") || sameLetters(word, "infinity");
}
