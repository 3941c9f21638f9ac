// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal of the test's own: its device appears under /dev/pts
// while the object lives, like an adapter that is plugged in.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isValid() const { return !m_device.isEmpty(); }
    QString device() const { return m_device; }
    // What was written to the device since the last call, without waiting.
    QByteArray takeReceived();

private:
    int m_master = -1;
    int m_slaveKeeper = -1; // keeps the device readable while nobody else has it open
    QString m_device;
};
