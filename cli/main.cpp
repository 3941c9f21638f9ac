// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_output.h"
#include "invocation.h"
#include "run_invocation.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    // The command line is the program's own: Qt is given none of it to interpret.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QXLink"));
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Invocation invocation = parseInvocation(arguments, cliCommands());
    CliOutput out(invocation.global.json, invocation.global.quiet);
    return runInvocation(invocation, out);
}
