// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window that can show it is busy: the hourglass, and refusing input.
class BusyWindow {
public:
    virtual ~BusyWindow() = default;
    virtual void setHourglass(bool on) = 0;
    virtual void setWindowEnabled(bool enabled) = 0;

private:
    friend class BusyHold;
    int m_hourglassHolds = 0;
    int m_disabledHolds = 0;
};

// Shows the hourglass, and disables the window unless told otherwise, for its
// life, and puts both back on every way out. Holds on one window nest: only
// the last to end puts a state back, so a transfer started from an event
// served inside another's wait cannot end the outer one's hold.
class BusyHold {
public:
    enum class Input { Refused, Taken };

    explicit BusyHold(BusyWindow &window, Input input = Input::Refused);
    ~BusyHold();
    BusyHold(const BusyHold &) = delete;
    BusyHold &operator=(const BusyHold &) = delete;

private:
    BusyWindow &m_window;
    Input m_input;
};
