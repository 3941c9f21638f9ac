// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pass_pacer.h"

#include <functional>

class TestMeter;

// Counts passes instead of taking time; each pass is one tick of the meter.
class CountingPacer : public PassPacer {
public:
    explicit CountingPacer(TestMeter *meter = nullptr) : m_meter(meter) {}
    void pass() override;

    int passes = 0;
    std::function<void()> onPass; // runs inside the pass, as a nested event would

private:
    TestMeter *m_meter;
};
