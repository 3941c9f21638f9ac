// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_date_order.h"

#include <QDateTime>

namespace {

int fullYear(const LogDate &date, QDate today) {
    if (!date.twoDigitYear)
        return date.year;
    const int now = today.year();
    const int year = now - now % 100 + date.year;
    if (year >= now + 20)
        return year - 100;
    if (year < now - 80)
        return year + 100;
    return year;
}

struct OrderScore {
    int invalidDates = 0;
    int backwardSteps = 0;
};

OrderScore score(const QList<LogDataFields> &lines, DateOrder order, QDate today) {
    OrderScore result;
    QDateTime previous;
    for (const LogDataFields &line : lines) {
        const QDate date = calendarDate(line.date, order, today);
        if (!date.isValid()) {
            ++result.invalidDates;
            continue;
        }
        const QDateTime at(date, line.time, Qt::UTC);
        if (previous.isValid() && at < previous)
            ++result.backwardSteps;
        previous = at;
    }
    return result;
}

bool readsEitherWay(const QList<LogDataFields> &lines) {
    for (const LogDataFields &line : lines) {
        if (line.date.first != line.date.second)
            return false;
    }
    return true;
}

} // namespace

QDate calendarDate(const LogDate &date, DateOrder order, QDate today) {
    const bool dayFirst = order == DateOrder::DayFirst;
    return QDate(fullYear(date, today), dayFirst ? date.second : date.first,
                 dayFirst ? date.first : date.second);
}

DateOrderFinding findDateOrder(const QList<LogDataFields> &lines, QDate today) {
    int commas = 0, points = 0;
    for (const LogDataFields &line : lines) {
        commas += line.mark == DecimalMark::Comma;
        points += line.mark == DecimalMark::Point;
    }
    if (commas > 0 && points == 0)
        return {DateOrder::DayFirst, false};
    if (points > 0 && commas == 0)
        return {DateOrder::MonthFirst, false};

    const OrderScore monthFirst = score(lines, DateOrder::MonthFirst, today);
    const OrderScore dayFirst = score(lines, DateOrder::DayFirst, today);
    if (monthFirst.invalidDates != dayFirst.invalidDates)
        return {monthFirst.invalidDates < dayFirst.invalidDates ? DateOrder::MonthFirst
                                                                : DateOrder::DayFirst,
                false};
    if (monthFirst.backwardSteps != dayFirst.backwardSteps)
        return {monthFirst.backwardSteps < dayFirst.backwardSteps ? DateOrder::MonthFirst
                                                                  : DateOrder::DayFirst,
                false};
    return {DateOrder::MonthFirst, !readsEitherWay(lines)};
}
