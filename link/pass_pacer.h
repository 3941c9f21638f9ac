// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// One pass of a waiting loop: lets the user interface run, then paces the loop
// so that pass counts stand for a stable amount of time.
class PassPacer {
public:
    // The time a pass stands for.
    static constexpr std::chrono::microseconds Slice{100};

    virtual ~PassPacer() = default;
    virtual void pass() = 0;
    // Waits `time` without serving events, so that bytes arriving meanwhile
    // are taken in one read: a loop that takes each byte as it comes wakes a
    // thousand times a second at 9600 baud. A counting pacer takes no time.
    virtual void gather(std::chrono::milliseconds time) { (void)time; }
};
