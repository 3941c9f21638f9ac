// SPDX-License-Identifier: GPL-3.0-or-later
// memory status: how much of the meter's logging memory is free.
#include "cli_command.h"
#include "cli_run.h"
#include "exit_code.h"
#include "free_memory_read.h"
#include "memory_print.h"

namespace {
int memoryStatus(CliRun &run, const ParsedOptions &) {
    const std::optional<int> count = readFreeMemory(run);
    if (!count)
        return ExitNoAnswer;
    printFreeMemory(run.out(), *count);
    return ExitDone;
}

const CliCommandRegistration memoryStatusCommand{{
    .words = {QStringLiteral("memory"), QStringLiteral("status")},
    .summary = QStringLiteral("Print how much of the logging memory is free."),
    .run = memoryStatus,
}};
} // namespace
