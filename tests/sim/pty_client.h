// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The program's side of the line, reduced to plain termios: opens the device
// the simulator serves, in raw mode, and reads with time limits.
class PtyClient {
public:
    PtyClient() = default;
    PtyClient(const PtyClient &) = delete;
    PtyClient &operator=(const PtyClient &) = delete;
    ~PtyClient();

    bool open(const QString &path);
    bool write(const QByteArray &bytes);
    // Sets the line rate, e.g. B1200, as a program choosing a speed would.
    bool setRate(unsigned speed);
    // Reads until `count` bytes have come, the time is up or the line hangs up.
    QByteArray read(int count, int timeoutMs);
    bool hungUp() const { return m_hungUp; }

private:
    int m_fd = -1;
    bool m_hungUp = false;
};
