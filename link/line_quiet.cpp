// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_quiet.h"

#include "line_choice.h"

bool LineQuiet::drain() {
    if (!m_dirty || !m_port.isOpen())
        return true;
    tell(Drain::Started);
    // Also what waited in the system's queue while the port rested.
    m_port.discardInput();
    const int needed = quietPasses();
    int quiet = 0;
    for (int pass = 0; pass < m_drainPasses && quiet < needed && m_port.isOpen(); ++pass) {
        m_pacer.pass();
        if (m_port.inBufferCount() > 0) {
            m_port.discardInput();
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    if (quiet >= needed)
        m_dirty = false;
    // A port that closed meanwhile fails the command by itself.
    const bool goOn = !m_dirty || !m_port.isOpen();
    tell(goOn ? Drain::Ended : Drain::GaveUp);
    return goOn;
}

int LineQuiet::quietPasses() const {
    return int((QuietTime + LineChoice::lineTime(m_port.baudRate(), 1)) / PassPacer::Slice);
}

void LineQuiet::tell(Drain drain) const {
    if (m_notice)
        m_notice(drain);
}
