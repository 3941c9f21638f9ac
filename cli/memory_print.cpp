// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_print.h"

#include "cli_output.h"
#include "memory_count.h"

// Tells the free memory twice, as a text line and as JSON fields. The JSON percentage is cut out
// of the text: "(57%)" has 5 characters, so mid(1, 2) gives 57.
void printFreeMemory(CliOutput &out, int count) {
    const QString percent = percentText(freeShare(count));
    out.text(QStringLiteral("Memory space free: %1, %2 of %3")
                 .arg(percent)
                 .arg(count)
                 .arg(FullMemoryCount));
    out.document().insert(QStringLiteral("free"), count);
    out.document().insert(QStringLiteral("full"), FullMemoryCount);
    // The same rounding as the text: "(57%)" without its brackets.
    out.document().insert(QStringLiteral("percent"), percent.mid(1, percent.size() - 3).toInt());
}
