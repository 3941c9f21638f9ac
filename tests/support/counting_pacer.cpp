// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting_pacer.h"

#include "test_meter.h"

// Counts and ticks the meter before onPass, which therefore sees both done.
void CountingPacer::pass() {
    ++passes;
    if (m_meter)
        m_meter->tick();
    if (onPass)
        onPass();
}
