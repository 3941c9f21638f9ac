// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>

// The meter's end of the line: the master side of a pseudo-terminal the
// simulator creates, or a real serial device for a cable to another PC.
namespace qx740sim {

class SerialEndpoint {
public:
    // A fresh pseudo-terminal in raw mode; the program opens `devicePath()`.
    static std::optional<SerialEndpoint> openPseudoTerminal(std::string &error);
    // A real serial port, raw 8N1 at `baud`, with RTS and DTR raised.
    static std::optional<SerialEndpoint> openDevice(const std::string &path, int baud,
                                                    std::string &error);

    SerialEndpoint(SerialEndpoint &&other) noexcept;
    SerialEndpoint &operator=(SerialEndpoint &&) = delete;
    ~SerialEndpoint() { close(); }

    // Non-blocking descriptor the meter reads and writes.
    int fd() const { return m_fd; }
    const std::string &devicePath() const { return m_devicePath; }

    // The rate the line is set to now: on a pseudo-terminal the one the
    // program chose, since nothing there enforces it; nothing if unknown.
    std::optional<int> lineRate() const;

    // Vanishes like an unplugged adapter, but only after the other side has
    // taken the bytes already sent: closing a pseudo-terminal's master
    // discards whatever the slave has not read yet.
    void hangUp();

private:
    SerialEndpoint(int fd, int slaveKeeper, std::string devicePath)
        : m_fd(fd), m_slaveKeeper(slaveKeeper), m_devicePath(std::move(devicePath)) {}

    int m_fd = -1;
    // Our own open descriptor on the slave side: without it the master reads
    // fail with EIO whenever the program has the port closed.
    int m_slaveKeeper = -1;
    std::string m_devicePath;

    void close();
};

// Whether `baud` is one of the meter's rates (150 to 9600).
bool isMeterBaudRate(int baud);

} // namespace qx740sim
