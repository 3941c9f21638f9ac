// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_application.h"
#include "cli_output.h"
#include "exit_code.h"
#include "invocation.h"
#include "run_invocation.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Invocation invocation = parseInvocation(arguments, cliCommands());
    // The command line is the program's own: Qt is given none of it to interpret.
    int qtArgc = 1;
    const std::unique_ptr<QCoreApplication> app = cliApplication(qtArgc, argv, invocation);
    QCoreApplication::setApplicationName(QStringLiteral("QXLink"));
    CliOutput out(invocation.global.json, invocation.global.quiet);
    const int code = runInvocation(invocation, out);
    // The last of standard output reaches the system here: a failure then
    // still fails the run.
    if (std::fclose(stdout) != 0 && code == ExitDone) {
        out.error(QStringLiteral("Standard output could not be written: the result is lost."));
        return ExitFileOrData;
    }
    return code;
}
