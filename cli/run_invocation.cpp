// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_invocation.h"

#include "cli_run.h"
#include "exit_code.h"

#include <algorithm>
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

// One command of the chain, linked first when it needs the meter, and its status.
int runCall(const CommandCall &call, CliRun &run, CliOutput &out) {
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
    return code;
}

// A difference is a finding, not a failure: the commands after it still run.
bool chainGoesOn(int code) {
    return code == ExitDone || code == ExitDiffers;
}

// Ctrl+C, SIGTERM or SIGHUP (128 + the signal, as a shell reports it): the
// person or the system wants the run over, so not even --keep-going runs what
// follows. These are also the highest statuses, so the worst of a chain.
bool isStopSignal(int code) {
    return code > 128;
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
    int worst = ExitDone;
    for (const CommandCall &call : invocation.calls) {
        if (call.command->destroysData && !chainGoesOn(worst)) {
            out.error(QStringLiteral("%1 is not run: a command before it in this run failed.")
                          .arg(call.command->name()));
            out.finishCommand(call.command->name(), worst);
            continue;
        }
        const int code = runCall(call, run, out);
        worst = std::max(worst, code);
        if (isStopSignal(code) || (!chainGoesOn(code) && !invocation.global.keepGoing))
            return worst;
    }
    return worst;
}
