// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>

// CPU time this thread has used, in seconds: what a figure costs the program,
// whatever else the machine is doing.
inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
