#pragma once

// One pass of a waiting loop: lets the user interface run, then paces the loop
// so that pass counts stand for a stable amount of time.
class PassPacer {
public:
    virtual ~PassPacer() = default;
    virtual void pass() = 0;
};
