// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_date_order.h"

namespace {

// Decides between month first and day first by reading each ambiguous date both ways and keeping a
// score for each order. add() must get the readings in log order, since it counts steps back in
// time; finding() then weighs impossible dates before backward steps, and the decimal mark last.
// Two-digit years are placed around the current year: in 2027, 46 becomes 2046 and 47 becomes
// 1947.
int fullYear(const LogDate &date, int now) {
    if (!date.twoDigitYear)
        return date.year;
    const int year = now - now % 100 + date.year;
    if (year >= now + 20)
        return year - 100;
    if (year < now - 80)
        return year + 100;
    return year;
}

struct Ymd {
    int year, month, day;
};

Ymd inOrder(const LogDate &date, DateOrder order, int thisYear) {
    // Dates of known order already hold the month in `first`, so they are never swapped.
    const bool dayFirst = order == DateOrder::DayFirst && !date.orderKnown();
    return {fullYear(date, thisYear), dayFirst ? date.second : date.first,
            dayFirst ? date.first : date.second};
}

} // namespace

QDate calendarDate(const LogDate &date, DateOrder order, int thisYear) {
    const Ymd ymd = inOrder(date, order, thisYear);
    return QDate(ymd.year, ymd.month, ymd.day);
}

void DateOrderEvidence::add(const LogDate &date, const LogTime &time) {
    // 05/05 or a date with a named month reads the same both ways and is no evidence.
    if (date.orderKnown() || date.first == date.second)
        return;
    m_orderMatters = true;
    for (DateOrder order : {DateOrder::MonthFirst, DateOrder::DayFirst}) {
        Score &score = m_scores[int(order)];
        const Ymd day = inOrder(date, order, m_thisYear);
        if (!QDate::isValid(day.year, day.month, day.day)) {
            // `previous` stays as it was, so the next date is compared with the last possible one.
            ++score.impossible;
            continue;
        }
        // Ordered like the moments, without working out the calendar.
        const qint64 at = ((qint64(day.year) * 16 + day.month) * 32 + day.day) * 86400 +
                          time.time.msecsSinceStartOfDay() / 1000;
        // `started` keeps the first date from counting as a step back; equal times do not count
        // either.
        score.backwardSteps += score.started && at < score.previous;
        score.previous = at;
        score.started = true;
    }
}

DateOrderFinding DateOrderEvidence::finding(DecimalMark valueMark) const {
    const Score &monthFirst = m_scores[int(DateOrder::MonthFirst)];
    const Score &dayFirst = m_scores[int(DateOrder::DayFirst)];
    if (!m_orderMatters)
        return {DateOrder::MonthFirst, DateOrderReason::NotNeeded};
    if (monthFirst.impossible != dayFirst.impossible)
        return {monthFirst.impossible < dayFirst.impossible ? DateOrder::MonthFirst
                                                            : DateOrder::DayFirst,
                DateOrderReason::DatesShow};
    // 12/04 followed by 01/05 of the same year runs back from December to January month first, but
    // forward from 12 April to 1 May day first.
    if (monthFirst.backwardSteps != dayFirst.backwardSteps)
        return {monthFirst.backwardSteps < dayFirst.backwardSteps ? DateOrder::MonthFirst
                                                                  : DateOrder::DayFirst,
                DateOrderReason::TimeRunsForward};
    if (valueMark == DecimalMark::Comma)
        return {DateOrder::DayFirst, DateOrderReason::DecimalComma};
    return {DateOrder::MonthFirst, DateOrderReason::Assumed};
}
