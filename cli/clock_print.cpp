// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_print.h"

#include "cli_output.h"
#include "instrument_clock.h"

void printClockSnapshot(CliOutput &out, const QByteArray &reply) {
    out.text(QStringLiteral("Date: ") + snapshotDate(reply));
    out.text(QStringLiteral("Time: ") + snapshotTime(reply));
    out.document().insert(QStringLiteral("date"), snapshotDate(reply));
    out.document().insert(QStringLiteral("time"), snapshotTime(reply));
    out.document().insert(QStringLiteral("reply"), QString::fromLatin1(reply));
}
