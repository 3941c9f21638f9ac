// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>

// The meter's clock as the setup dialog shows and sets it.

// Where the dialog reads the PC's time and date.
using PcClock = std::function<QDateTime()>;

// The reply to "T" (10 characters), shown without being interpreted:
// characters 1-2, 3-4, 5-6 joined by "/" and 7-8, 9-10 joined by ":".
QString snapshotDate(QByteArrayView reply);
QString snapshotTime(QByteArrayView reply);

// Whether a reply to "T" reads as a clock: ten digits, the date's first two
// pairs a month and a day in either order (the meter's style mode decides
// which comes first), then the year, an hour of 0 to 23 and a minute of 0 to
// 59. The rest of another reply, or noise, does not.
bool isClockReading(QByteArrayView reply);

// Passes the meter gets after the clock block before it is asked for the
// new time: about 50 ms with the paced waits of the program.
inline constexpr int ClockSettlePasses = 500;

// The 12 characters written after the meter's "OKAY" to "t": the time as
// "ssnnhh" (24-hour), then the date as "ddmmyy".
QByteArray clockBlock(const QDateTime &pcTime);
