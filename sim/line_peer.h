// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter_model.h"
#include "paced_output.h"

#include <string_view>

// What answers on the line: the meter model, or a trace being replayed.
namespace qx740sim {

class LinePeer {
public:
    virtual ~LinePeer() = default;
    // `bytes` arrived at `now`; what goes back is queued on `output`.
    virtual void receive(std::string_view bytes, PacedOutput::Clock::time_point now,
                         PacedOutput &output) = 0;
    // Whether the line is to vanish once the bytes queued have gone out.
    virtual bool hangsUp() const { return false; }
};

// The simulated meter: it answers at once, on its own clock.
class ModelPeer : public LinePeer {
public:
    explicit ModelPeer(MeterModel &model) : m_model(model) {}
    void receive(std::string_view bytes, PacedOutput::Clock::time_point now,
                 PacedOutput &output) override {
        output.enqueue(m_model.receive(bytes, WallClock::now()), now);
    }

private:
    MeterModel &m_model;
};

} // namespace qx740sim
