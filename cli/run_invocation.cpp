// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_invocation.h"

#include "cli_run.h"
#include "exit_code.h"

#include <cstdio>

namespace {
int usageError(const QString &message, CliOutput &out) {
    out.error(message);
    std::fputs("Try 'qxlink-cli --help' for more information.\n", stderr);
    out.finishCommand(QString(), ExitUsage);
    return ExitUsage;
}
} // namespace

int runInvocation(const Invocation &invocation, CliOutput &out) {
    if (!invocation.error.isEmpty())
        return usageError(invocation.error, out);
    if (!invocation.helpText.isEmpty()) {
        std::fputs(invocation.helpText.toLocal8Bit().constData(), stdout);
        return ExitDone;
    }
    CliRun run(invocation.global, out);
    for (const CommandCall &call : invocation.calls) {
        int code = call.command->needsMeter ? run.linkMeter() : int(ExitDone);
        if (code == ExitDone)
            code = call.command->run(run, call.options);
        // What the command recorded is kept before it counts as done.
        if (const std::optional<QString> lost = run.keepRecords()) {
            out.error(*lost);
            if (code == ExitDone)
                code = ExitFileOrData;
        }
        out.finishCommand(call.command->name(), code);
        if (code != ExitDone)
            return code;
    }
    return ExitDone;
}
