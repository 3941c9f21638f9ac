// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the process now, from however deep a nested wait: no window's
// unloading runs, and the system releases the port and open files. Called
// only once every recorded event is kept.
[[noreturn]] void exitAtOnce();
