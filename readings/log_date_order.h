// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_line.h"

#include <QDate>
#include <QList>

// Whether the dates of one log are month first (U.S.A. style) or day first
// (European style), found from the log itself: the meter writes a decimal
// comma exactly when it writes the day first, a day or month above 12 shows
// the order, and a log runs forward in time.

enum class DateOrder { MonthFirst, DayFirst };

struct DateOrderFinding {
    DateOrder order = DateOrder::MonthFirst;
    bool assumed = false; // nothing told the orders apart
};

DateOrderFinding findDateOrder(const QList<LogDataFields> &lines, QDate today);

// The calendar date a log date stands for in the given order; invalid when
// there is none. Two-digit years fall from 80 years before `today`'s year to
// 19 after.
QDate calendarDate(const LogDate &date, DateOrder order, QDate today);
