// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_date_order.h"
#include "log_line.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One reading of the meter's data log.
struct LogReading {
    QString instrumentId; // empty when the text names none
    QString userId;
    // The meter's clock as it reads. The meter knows no time zone: the reading
    // is held as UTC only so that time differences ignore daylight saving;
    // `LocalClock` turns it into the PC's local time.
    QDateTime clock;
    double ppm = 0; // below zero as the log has it
};

// Lines `first` to `last` (1 for the first line of the text).
struct LineRun {
    int first = 0;
    int last = 0;
};

// The start of a line, for saying which line it is; never the whole of a long one.
struct LineExcerpt {
    int lineNumber = 0;
    QString text;
};

// The layout of the readings, for saying how they were read.
struct ReadingLayout {
    LeadingWords leading = LeadingWords::None;
    bool idColumns = false;  // instrument or user ID columns, named by a column header
    bool yearFirst = false;  // "2027-09-24"
    bool twelveHour = false; // AM/PM
    bool unit = false;       // "ppm"
    bool flags = false;      // other words after the date and time
};

struct LogReadings {
    QList<LogReading> records;
    QList<LineRun> notUnderstood; // in order; a line's number is kept, not its text
    qsizetype notUnderstoodCount = 0;
    QList<LineExcerpt> excerpts; // of the first lines not understood
    int lineCount = 0;
    // What the whole text showed, and what was decided from it.
    ReadingLayout layout; // of most readings
    qsizetype readingsInOtherLayouts = 0;
    DecimalMark decimalMark = DecimalMark::None; // None: no value has one
    qsizetype otherDecimalMark = 0;              // lines refused for the other decimal mark
    DateOrderFinding dateOrder;
    qsizetype belowZero = 0;
    // The most common step between consecutive readings, in seconds; 0 with
    // fewer than two readings at different times.
    qint64 logIntervalSeconds = 0;
    QStringList instrumentsNamed; // distinct, in order, at most a few
};

// Reads the text the meter sends for its log, or a data text file holding
// one, by the shape of each line's words; the date order and the decimal mark
// are decided from the whole text. Two-digit years fall from 80 years before
// `today`'s year to 19 after. Takes any bytes, in time linear in their length,
// and keeps nothing of lines it does not understand but their numbers and the
// start of the first few.
LogReadings parseLogReadings(QByteArrayView text, QDate today);

// The instrument ID the text names, when it names exactly one.
QString loggedInstrument(const LogReadings &readings);
