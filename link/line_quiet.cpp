// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_quiet.h"

#include "line_choice.h"

// Waits for silence on the port by counting passes in a row that find the input buffer empty. The
// three public waits share that loop and differ in what they do with bytes that arrive: one drops
// them, one counts them, and one gives up past a limit. A wait that fails on an open port leaves
// m_dirty set, which makes the next drain wait instead of returning at once.
bool LineQuiet::drain() {
    if (!m_dirty || !m_port.isOpen())
        return true;
    tell(Drain::Started);
    // Also what waited in the system's queue while the port rested.
    m_port.discardInput();
    if (waitForQuiet([this] {
            m_port.discardInput();
            return true;
        }))
        m_dirty = false;
    // A port that closed meanwhile fails the command by itself.
    const bool goOn = !m_dirty || !m_port.isOpen();
    tell(goOn ? Drain::Ended : Drain::GaveUp);
    return goOn;
}

std::optional<qsizetype> LineQuiet::waitOut() {
    qsizetype came = 0;
    if (m_port.isOpen() && !waitForQuiet([&] {
            came += m_port.input().size();
            return true;
        })) {
        m_dirty = true;
        return std::nullopt;
    }
    m_dirty = false;
    return came;
}

bool LineQuiet::stopsWithin(qsizetype allowed) {
    qsizetype more = 0;
    const bool stopped = waitForQuiet([&] {
        more += m_port.input().size();
        return more <= allowed;
    });
    if (!stopped)
        m_dirty = true;
    return stopped;
}

bool LineQuiet::waitForQuiet(const std::function<bool()> &take) {
    const int needed = quietPasses();
    int quiet = 0;
    for (int pass = 0; pass < m_drainPasses && quiet < needed && m_port.isOpen(); ++pass) {
        m_pacer.pass();
        if (m_port.inBufferCount() == 0) {
            ++quiet;
        } else if (take()) {
            // Any arrival starts the count over, so only an unbroken run of quiet passes ends the
            // wait well.
            quiet = 0;
        } else {
            return false;
        }
    }
    return quiet >= needed;
}

int LineQuiet::quietPasses() const {
    // At 9600 the sum is 300000 + 1041 = 301041 us before the division by the slice.
    return int((QuietTime + LineChoice::lineTime(m_port.baudRate(), 1)) / PassPacer::Slice);
}

void LineQuiet::tell(Drain drain) const {
    if (m_notice)
        m_notice(drain);
}
