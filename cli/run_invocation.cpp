// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_invocation.h"

#include "cli_run.h"
#include "exit_code.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {
// Standard output as it stands after a command: every write to it so far
// reached the system, or why not. A result that was not written is a failed
// command, so nothing that would follow it runs (a log not kept must not be
// followed by clearing the meter's memory).
std::optional<QString> outputProblem() {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return std::nullopt;
    const QString reason = !flushed && errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                                  : QStringLiteral("a write failed");
    return QStringLiteral("Standard output could not be written (%1): the result is lost.")
        .arg(reason);
}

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
        if (const std::optional<QString> problem = outputProblem()) {
            out.error(*problem);
            if (code == ExitDone || code == ExitDiffers)
                code = ExitFileOrData;
        }
        if (code != ExitDone)
            return code;
    }
    return ExitDone;
}
