// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// One reading of the meter's data log.
struct LogReading {
    QString instrumentId; // empty when the text names none
    QString userId;
    // The meter's clock as it reads. The meter knows no time zone: the reading
    // is held as UTC only so that time differences ignore daylight saving;
    // `LocalClock` turns it into the PC's local time.
    QDateTime clock;
    double ppm = 0;
};

// A line of the text that is not part of the log as the meter writes it.
struct UnreadLine {
    int lineNumber = 0; // 1 for the first line
    QByteArray text;
};

struct LogReadings {
    QList<LogReading> records;
    QList<UnreadLine> notUnderstood;
    // Some dates read the same way month first or day first and nothing in
    // the text told which: they were read month first.
    bool dateOrderAssumed = false;
};

// Reads the text the meter sends for its log (or a data text file holding
// it), in either download format and either number style, found from the
// text itself. Two-digit years fall from 80 years before `today`'s year to 19
// after. Takes any bytes, in time linear in their length.
LogReadings parseLogReadings(QByteArrayView text, QDate today);
