// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_print.h"

#include "cli_output.h"
#include "instrument_clock.h"

// Puts the meter's clock reply into words, as date and time or as an error text; neither function
// checks the reply, so callers test it with isClockReading first.
QString malformedClockText(const QByteArray &reply) {
    // Percent-encoding keeps control bytes visible: a CR prints as %0D.
    return QStringLiteral("The 740QX's reply to the clock request reads as no time: \"%1\".")
        .arg(QString::fromLatin1(reply.toPercentEncoding(" :/")));
}

void printClockSnapshot(CliOutput &out, const QByteArray &reply) {
    out.text(QStringLiteral("Date: ") + snapshotDate(reply));
    out.text(QStringLiteral("Time: ") + snapshotTime(reply));
    out.document().insert(QStringLiteral("date"), snapshotDate(reply));
    out.document().insert(QStringLiteral("time"), snapshotTime(reply));
    out.document().insert(QStringLiteral("reply"), QString::fromLatin1(reply));
}
