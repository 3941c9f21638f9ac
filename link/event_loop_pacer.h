#pragma once

#include "pass_pacer.h"

#include <functional>

// A pass lets every pending user-interface event run, then waits up to a short
// slice for serial data, returning as soon as some arrives. Unpaced, 25000
// passes would last less than one byte at 150 baud and keep a core busy.
class EventLoopPacer : public PassPacer {
public:
    static constexpr long SliceMicroseconds = 100;

    // `descriptor` gives the serial device to wait on, or -1 for none.
    explicit EventLoopPacer(std::function<int()> descriptor);
    void pass() override;

private:
    std::function<int()> m_descriptor;
};
