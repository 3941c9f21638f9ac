// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_date_order.h"
#include "log_line.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringList>

// The instrument and user IDs of readings. Readings under one header line,
// or with the same ID columns one after another, share one: a reading is
// small, and a log may hold millions.
struct ReadingIds : QSharedData {
    QString instrument; // empty when the text names none
    QString user;
};
using SharedReadingIds = QExplicitlySharedDataPointer<ReadingIds>;

// One reading of the meter's data log.
class LogReading {
public:
    LogReading() = default;
    LogReading(SharedReadingIds ids, const QDateTime &clock, double ppm, bool overRange = false)
        : clock(clock), ppm(ppm), overRange(overRange), m_ids(std::move(ids)) {}
    LogReading(const QString &instrumentId, const QString &userId, const QDateTime &clock,
               double ppm, bool overRange = false);

    const QString &instrumentId() const;
    const QString &userId() const;
    // The same for readings that share their IDs; null for none.
    const ReadingIds *ids() const { return m_ids.data(); }

    // The meter's clock as it reads. The meter knows no time zone: the reading
    // is held as UTC only so that time differences ignore daylight saving;
    // `LocalClock` turns it into the PC's local time.
    QDateTime clock;
    // In the log's unit as shown (LogReadings::unit: ppm unless the log says
    // otherwise); below zero as the log has it; 0 when over range.
    double ppm = 0;
    bool overRange = false; // the meter read above its range: "OVR", "---"

private:
    SharedReadingIds m_ids;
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
    bool unit = false;       // "ppm" on the line
    bool flags = false;      // other words after the date and time
    bool monthNamed = false; // "24-Sep-2027"
    bool valueFirst = false; // the value before the date and time
};

// A reading whose time is the same as, or earlier than, the one before it.
struct ClockStepBack {
    int line = 0;
    int previousLine = 0;
    qint64 seconds = 0; // how far back; 0 for the same time
};

// From `first` (an index into the readings) the meter logged every `seconds`.
struct IntervalRun {
    qsizetype first = 0;
    qint64 seconds = 0;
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
    // Thousands separated by ',', '.', '\'' or ' ' in some values; 0 for none.
    char thousands = 0;
    // The unit the values were written in (LogUnit::Ppm when no line or
    // column name gives one: the meter's own); `records` hold them in
    // shownUnit(unit). Ppb and µg/m³ are divided by 1000.
    LogUnit unit = LogUnit::Ppm;
    bool unitStated = false;
    QString unitName;            // of an unknown unit, as written
    qsizetype unitConverted = 0; // readings turned from ppb or µg/m³
    qsizetype otherUnit = 0;     // lines refused for a unit the others do not share
    qsizetype overRange = 0;
    // Times written with an offset from UTC ("Z", "+02:00") were placed on
    // one clock: the offset of the first of them, or for UTC the PC's offset
    // then. None when no time had an offset.
    std::optional<int> clockOffsetSeconds;
    bool clockFromUtc = false;
    qsizetype clockShifted = 0;     // readings whose own offset differed from it
    QList<ClockStepBack> stepsBack; // the first few
    qsizetype sameTimes = 0;
    qsizetype backwardSteps = 0;
    QList<IntervalRun> intervals; // as found in the readings, in order
    qsizetype belowZero = 0;
    // The interval the log starts with (see `intervals`), in seconds; 0 with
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
