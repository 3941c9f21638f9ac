// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What qxlink-cli's exit status tells a script.
enum ExitCode : int {
    ExitDone = 0,
    ExitDiffers = 1,    // `settings diff` found a difference
    ExitUsage = 2,      // the command line was not understood
    ExitNoAnswer = 3,   // the meter did not answer, or the link failed
    ExitFileOrData = 4, // a file or the records database could not be used
};
