// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class CliOutput;

// The meter's clock as the Setup dialog shows the reply to "T", uninterpreted:
// "Date: 09/24/27" and "Time: 10:50"; in JSON "date", "time" and "reply".
void printClockSnapshot(CliOutput &out, const QByteArray &reply);

// A reply to "T" that reads as no clock, its bytes shown as they came.
QString malformedClockText(const QByteArray &reply);
