// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_memory_read.h"

#include "cli_run.h"
#include "memory_count.h"
#include "meter_reply.h"

std::optional<int> readFreeMemory(CliRun &run) {
    const QByteArray reply = run.exchange().exchangeWhenFree("C", 4);
    if (isLinkFailure(reply)) {
        run.out().error(run.exchange().failureWithReason(
            QStringLiteral("Problem... %1 while reading the 740QX's free memory.")
                .arg(QString::fromLatin1(reply))));
        return std::nullopt;
    }
    const std::optional<int> count = freeMemoryCount(reply);
    if (!count)
        run.out().error(
            QStringLiteral("The 740QX did not tell its free memory: it answered \"%1\".")
                .arg(QString::fromLatin1(reply.toPercentEncoding(" "))));
    return count;
}
