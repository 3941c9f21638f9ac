// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    bool yearFirst = false; // "2027-09-24"
};

// "09/24/27", "24.09.2027", "2027-09-24": three numbers, one kind of separator.
std::optional<LogDate> readLogDate(QByteArrayView word);

struct LogTime {
    QTime time;
    bool twelveHour = false; // with AM or PM
};

// "14:05:09", "14:05", "2:05PM".
std::optional<LogTime> readLogTime(QByteArrayView word);
// A time followed by the word "AM", "pm", "a.m." and the like.
std::optional<LogTime> withMeridiem(const LogTime &time, QByteArrayView word);

struct LogNumber {
    double value = 0;
    DecimalMark mark = DecimalMark::None;
    bool withUnit = false;  // "12.3ppm"
    bool plausible = false; // at most 7 whole digits and 6 decimals
};

// "12.3", "-0,4", "+5", "5ppm". A comma is a decimal mark only inside one
// word: the line decides whether a comma between words is one.
std::optional<LogNumber> readLogNumber(QByteArrayView word);

// Whether `word` is the unit "ppm", in any case.
bool isPpm(QByteArrayView word);
// "NaN", "inf", "-Infinity": a value no meter reads.
bool isNotANumber(QByteArrayView word);
