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
};
