// SPDX-License-Identifier: GPL-3.0-or-later
#include "pseudo_terminal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// Opens a master and its device, then collects what is written to the device. The device name is
// stored only once every step has succeeded, so a failure at any point leaves isValid() false, and
// the destructor closes whichever descriptors were opened.
PseudoTerminal::PseudoTerminal() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    char name[128];
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
        ptsname_r(m_master, name, sizeof name) != 0)
        return;
    m_slaveKeeper = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveKeeper >= 0)
        m_device = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() {
    if (m_slaveKeeper >= 0)
        ::close(m_slaveKeeper);
    if (m_master >= 0)
        ::close(m_master);
}

QByteArray PseudoTerminal::takeReceived() {
    QByteArray received;
    char chunk[256];
    for (;;) {
        // The master was opened with O_NONBLOCK, so an empty line ends the loop instead of
        // blocking it.
        const ssize_t count = ::read(m_master, chunk, sizeof chunk);
        if (count > 0)
            received.append(chunk, count);
        else if (count < 0 && errno == EINTR)
            continue;
        else
            return received; // EAGAIN: nothing more for now
    }
}
