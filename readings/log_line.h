// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QTime>

// One line of the meter's log text, read on its own. Whether a date is month
// or day first is left open: only the whole log can tell.

struct LogDate {
    int first = 0;  // month or day
    int second = 0; // day or month
    int year = 0;   // as written
    bool twoDigitYear = true;
};

enum class DecimalMark { None, Point, Comma };

struct LogDataFields {
    bool hasIds = false; // the data base layout names them on every line
    QByteArray instrumentId;
    QByteArray userId;
    LogDate date;
    QTime time;
    double ppm = 0;
    DecimalMark mark = DecimalMark::None;
};

enum class LogLineKind {
    Blank,
    SectionStart, // the title of the standard layout, or the data base column names
    Identifiers,  // "INST ID ...  USER ID ..." of the standard layout
    ColumnNames,  // "DATE TIME PPM" of the standard layout
    Data,
    Unknown,
};

struct LogLine {
    LogLineKind kind = LogLineKind::Unknown;
    LogDataFields data;      // for Data
    QByteArray instrumentId; // for Identifiers
    QByteArray userId;
};

LogLine readLogLine(QByteArrayView line);
