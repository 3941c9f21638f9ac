// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_units.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The lines around a log's readings that say what they are: the meter's
// title, the identifier line, column names.

// The meter's IDs have 8 and 9 characters; a longer one is no identifier.
inline constexpr qsizetype LongestId = 64;

// "740QX DATA LOG", in any case and spacing.
bool isLogTitle(QByteArrayView line);

// Column names: a line without digits (but in a unit such as "mg/m3") that
// names a date or time column. Separated by commas, semicolons or tabs they
// tell which column of each reading holds the instrument and user IDs, and
// which the value.
struct LogColumns {
    char separator = 0; // ',', ';' or '\t'; 0 for blanks
    int count = 0;
    int instrumentId = -1;
    int userId = -1;
    int value = -1; // "PPM", "Value", "Conc. (mg/m3)": the only column so named
    // The unit the names give the values: "PPM", "Gas [ppb]"; Unknown for a
    // unit in brackets this program does not know.
    std::optional<LogUnit> unit;
    QByteArray unitName; // as written, for an unknown one
    bool namesIds() const { return separator != 0 && (instrumentId >= 0 || userId >= 0); }
};
std::optional<LogColumns> readColumnNames(QByteArrayView line);

// The field `index` of a reading line laid out in `columns`, without its
// quotes and blanks; empty when the line has no such field.
QByteArray columnField(QByteArrayView line, const LogColumns &columns, int index);

// "INST ID QX000123  USER ID J SMITH", "INST ID: QX000123", "USER ID,J SMITH":
// the values after each label, null where a label is missing. None when the
// line names neither, or a value longer than any identifier.
struct LogIdentifiers {
    QByteArrayView instrumentId;
    QByteArrayView userId;
};
std::optional<LogIdentifiers> readIdentifiers(QByteArrayView line);
