// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_output.h"
#include "invocation.h"

// Runs the commands of a parsed command line in order and returns the worst
// (highest) of their statuses. A difference (status 1) does not stop the
// chain; any other failure does, unless --keep-going was given. A stop signal
// always does, and a command that erases data never runs after a failure.
int runInvocation(const Invocation &invocation, CliOutput &out);
