// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>

// A day's log as the meter sends it: a reading a minute, a swell above both
// alarm levels, and an hour with no readings.
inline QByteArray dayLog() {
    QByteArray text = "740QX DATA LOG\r\nINST ID QX000123  USER ID J SMITH\r\n"
                      "  DATE      TIME         PPM\r\n";
    const QDateTime start(QDate(2027, 9, 24), QTime(6, 0), Qt::UTC);
    for (int minute = 0; minute < 12 * 60; ++minute) {
        if (minute >= 300 && minute < 360)
            continue;
        const double ppm = minute >= 120 && minute < 140 ? 123.4 : 5.0;
        text +=
            start.addSecs(60 * minute).toString(QStringLiteral("MM/dd/yy  HH:mm:ss")).toLatin1() +
            QByteArray::number(ppm, 'f', 1).rightJustified(10) + "\r\n";
    }
    return text + '#';
}
