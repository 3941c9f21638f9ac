// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_units.h"

#include <QByteArrayView>
#include <QTime>
#include <optional>

// The shapes a single word of a log line can have: a date, a time of day, a
// value. Whether a date is month or day first is left open: only the whole
// log can tell.

enum class DecimalMark : quint8 { None, Point, Comma };

struct LogDate {
    int first = 0;  // month or day; the month when the year comes first
    int second = 0; // day or month; the day when the year comes first
    int year = 0;   // as written
    bool twoDigitYear = false;
    bool yearFirst = false;  // "2027-09-24"
    bool monthNamed = false; // "24-Sep-2027": `first` is the month, `second` the day
    bool orderKnown() const { return yearFirst || monthNamed; }
};

// "09/24/27", "24.09.2027", "2027-09-24": three numbers, one kind of separator;
// "24-Sep-2027", "24.Okt.27", "2027-Mar-05": the month by its English or
// German abbreviation.
std::optional<LogDate> readLogDate(QByteArrayView word);
// "24 Sep 2027", "24. Okt. 2027", "Sep 24 2027": a date in three words.
std::optional<LogDate> readLogDate(QByteArrayView a, QByteArrayView b, QByteArrayView c);

struct LogTime {
    QTime time;
    bool twelveHour = false; // with AM or PM
    // "Z" or "+02:00" after it: the offset from UTC the time was written in.
    std::optional<int> offsetSeconds;
    bool utc = false; // "Z"
};

// "14:05:09", "14:05", "2:05PM", "14:05:09.250", "14:05:09Z", "14:05:09+02:00".
std::optional<LogTime> readLogTime(QByteArrayView word);
// A time followed by the word "AM", "pm", "a.m." and the like.
std::optional<LogTime> withMeridiem(const LogTime &time, QByteArrayView word);

struct LogNumber {
    double value = 0;                     // with `mark`, or `grouping`, as the number shows them
    DecimalMark mark = DecimalMark::None; // a decimal mark that can be nothing else
    // A thousands separator that can be nothing else: ',', '.', '\'' or a
    // blank in a quoted value ("1,234.5", "1.234.567", "1'234", "1 234,5").
    char grouping = 0;
    // One comma or point and then exactly three digits, "1,100": 1.1 or 1100
    // as the whole text decides. `value` is the former, `groupedValue` the latter.
    char twoWays = 0;
    double groupedValue = 0;
    std::optional<LogUnit> unit; // attached: "12.3ppm", "1000ppb"
    bool plausible = false;      // at most 7 whole digits and 6 decimals
};

// "12.3", "-0,4", "+5", "5ppm", "1,234.5", "1.100". A comma is a decimal mark
// only inside one word: the line decides whether a comma between words is one.
std::optional<LogNumber> readLogNumber(QByteArrayView word);

// "OVR", "OR", "---", "over", "O/R", "OL": the meter read above its range.
bool isOverRangeMark(QByteArrayView word);
// "NaN", "inf", "-Infinity": a value no meter reads.
bool isNotANumber(QByteArrayView word);
