// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pass_pacer.h"

#include <chrono>
#include <functional>

// A pass lets every pending user-interface event run and then keeps the loop
// to one pass per slice on average. Unpaced, 25000 passes would last less than
// one byte at 150 baud and keep a core busy. Waking the thread costs more CPU
// than a pass on a virtual machine (about 20 us), so the waits are gathered:
// the loop runs on until it is a batch ahead of its schedule, then waits for
// the schedule or for serial data, whichever comes first. A loop that falls
// behind (a long event) never catches up by skipping waits.
class EventLoopPacer : public PassPacer {
public:
    static constexpr std::chrono::microseconds Batch{5000};

    // `descriptor` gives the serial device to wait on, or -1 for none.
    explicit EventLoopPacer(std::function<int()> descriptor);
    void pass() override;
    void gather(std::chrono::milliseconds time) override;

private:
    std::function<int()> m_descriptor;
    std::chrono::steady_clock::time_point m_due;
};
