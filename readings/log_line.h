// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_fields.h"

#include <QByteArrayView>
#include <optional>

// A line read as a reading by the shape of its words: a date, a time of day
// and after them one value, with anything else a log line may carry around
// them. What its commas mean, and the date's order, only the whole log tells.

// What comes before the date and time.
enum class LeadingWords : quint8 { None, RecordNumber, Other };

struct LogLineReading {
    LogDate date;
    LogTime time;
    // The value when commas between words separate them; none when that
    // leaves other than one number after the date and time.
    std::optional<LogNumber> value;
    // The value when a comma joining two numbers ("12,3") is a decimal mark;
    // none when the line has no such comma.
    std::optional<LogNumber> joinedValue;
    int commaFields = 1;         // the fields the line's commas would separate
    bool commaSeparated = false; // a comma other than one joining two numbers
    LeadingWords leading = LeadingWords::None;
    std::optional<LogUnit> unit; // with the value or after it
    bool flags = false;          // other words after the date and time
    bool overRange = false;      // a mark such as "OVR" in place of the value
    bool valueFirst = false;     // the value came before the date and time
    // Numbers after the date and time when there are several and none is
    // the reading beyond doubt: the line's column names may tell which is.
    bool severalNumbers = false;
};

// None when the line does not hold a date, a time and then numbers (or an
// over-range mark, or a value before them); a line with a second date or
// time, or a NaN, holds no reading either.
std::optional<LogLineReading> readReadingLine(QByteArrayView line);
