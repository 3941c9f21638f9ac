// SPDX-License-Identifier: GPL-3.0-or-later
#include "exit_at_once.h"

#include <cstdio>
#include <cstdlib>

// Flushes the C streams itself, because _Exit() runs no cleanup.
void exitAtOnce() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
