// SPDX-License-Identifier: GPL-3.0-or-later
#include "busy_hold.h"

// Counts the holds on a window so that only the first switches a state and only the last switches
// it back: two nested holds run 0, 1, 2, 1, 0.
BusyHold::BusyHold(BusyWindow &window, Input input) : m_window(window), m_input(input) {
    if (m_window.m_hourglassHolds++ == 0)
        m_window.setHourglass(true);
    if (m_input == Input::Refused && m_window.m_disabledHolds++ == 0)
        m_window.setWindowEnabled(false);
}

BusyHold::~BusyHold() {
    if (--m_window.m_hourglassHolds == 0)
        m_window.setHourglass(false);
    // The input test comes first so that a hold that left input alone does not lower a count it
    // never raised.
    if (m_input == Input::Refused && --m_window.m_disabledHolds == 0)
        m_window.setWindowEnabled(true);
}
