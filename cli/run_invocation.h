// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_output.h"
#include "invocation.h"

// Runs the commands of a parsed command line in order, stopping at the first
// that does not end with status 0, and returns the exit status.
int runInvocation(const Invocation &invocation, CliOutput &out);
