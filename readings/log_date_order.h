// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_fields.h"

#include <QDate>

// Whether the dates of a log are month first (U.S.A. style) or day first
// (European style), found from the whole log: a day above 12 shows the
// order, and so does time running forward. When nothing in the dates tells,
// the meter's own rule stands: a decimal comma goes with the day first.

enum class DateOrder : quint8 { MonthFirst, DayFirst };

enum class DateOrderReason : quint8 {
    NotNeeded,       // every date reads the same either way, or has its year first
    DatesShow,       // a day above 12, or a date only one order makes
    TimeRunsForward, // only one order keeps the readings in time order
    DecimalComma,    // assumed: the values have a decimal comma
    Assumed,         // assumed: month first
};

struct DateOrderFinding {
    DateOrder order = DateOrder::MonthFirst;
    DateOrderReason reason = DateOrderReason::NotNeeded;
    bool assumed() const {
        return reason == DateOrderReason::DecimalComma || reason == DateOrderReason::Assumed;
    }
};

// Gathers what the dates of a log, read one by one in their order, tell.
class DateOrderEvidence {
public:
    explicit DateOrderEvidence(QDate today) : m_thisYear(today.year()) {}

    void add(const LogDate &date, const LogTime &time);
    DateOrderFinding finding(DecimalMark valueMark) const;

private:
    struct Score {
        qsizetype impossible = 0;
        qsizetype backwardSteps = 0;
        qint64 previous = 0; // of the last possible date and time, in their order
        bool started = false;
    };

    int m_thisYear;
    Score m_scores[2]; // by DateOrder
    bool m_orderMatters = false;
};

// The calendar date a log date stands for in the given order; invalid when
// there is none. Two-digit years fall from 80 years before `thisYear` to 19
// after.
QDate calendarDate(const LogDate &date, DateOrder order, int thisYear);
