// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_endpoint.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace qx740sim {
namespace {

// Opens the line the simulated meter talks on, either a new pseudo-terminal or an existing serial
// device, and sets it to raw mode. This table ties baud numbers to termios codes in both
// directions and defines which rates count as the meter's. A pseudo-terminal has a second
// descriptor, the keeper, open on the program's side; for a real device it is -1, and that value
// steers lineRate() and hangUp().
constexpr std::array<std::pair<int, speed_t>, 7> MeterRates{{
    {150, B150},
    {300, B300},
    {600, B600},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
}};

std::string failure(const std::string &what) {
    return what + ": " + std::strerror(errno);
}

// Starts from the current settings and changes only what matters here: no modem-line or flow
// control, no parity, one stop bit. With VMIN and VTIME both 0, a read returns at once even when
// nothing has arrived.
bool makeRaw(int fd, speed_t speed) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CRTSCTS | CSTOPB | PARENB);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

bool isMeterBaudRate(int baud) {
    for (const auto &[rate, speed] : MeterRates) {
        if (rate == baud)
            return true;
    }
    return false;
}

std::optional<SerialEndpoint> SerialEndpoint::openPseudoTerminal(std::string &error) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        // The message is built before closing, since close() may overwrite errno.
        error = failure("cannot create a pseudo-terminal");
        if (master >= 0)
            ::close(master);
        return std::nullopt;
    }
    char name[128];
    int keeper = -1;
    // Holding the slave side open keeps the terminal and its settings alive while no program has
    // it open, and keeps the master from seeing a hang-up when one closes it.
    if (ptsname_r(master, name, sizeof name) == 0)
        keeper = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (keeper < 0 || !makeRaw(keeper, B9600)) {
        error = failure("cannot open the pseudo-terminal's device");
        ::close(master);
        if (keeper >= 0)
            ::close(keeper);
        return std::nullopt;
    }
    return SerialEndpoint(master, keeper, name);
}

std::optional<SerialEndpoint> SerialEndpoint::openDevice(const std::string &path, int baud,
                                                         std::string &error) {
    // A rate that is not in the table leaves 9600 in force.
    speed_t speed = B9600;
    for (const auto &[rate, code] : MeterRates) {
        if (rate == baud)
            speed = code;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = failure("cannot open " + path);
        return std::nullopt;
    }
    if (!makeRaw(fd, speed)) {
        error = failure("cannot set up " + path);
        ::close(fd);
        return std::nullopt;
    }
    // Our RTS is the program's CTS on a null-modem cable: hold it up.
    int lines = TIOCM_RTS | TIOCM_DTR;
    // The result is not checked, so a device without these lines still opens.
    ioctl(fd, TIOCMBIS, &lines);
    return SerialEndpoint(fd, -1, path);
}

std::optional<int> SerialEndpoint::lineRate() const {
    termios tio{};
    // Terminal settings belong to the device, not to a descriptor, so the keeper shows the speed
    // another program has set.
    if (tcgetattr(m_slaveKeeper >= 0 ? m_slaveKeeper : m_fd, &tio) != 0)
        return std::nullopt;
    const speed_t speed = cfgetispeed(&tio);
    for (const auto &[rate, code] : MeterRates) {
        if (code == speed)
            return rate;
    }
    return std::nullopt;
}

// Leaves -1 behind, so close() on the moved-from object does nothing and each descriptor keeps a
// single owner.
SerialEndpoint::SerialEndpoint(SerialEndpoint &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_slaveKeeper(std::exchange(other.m_slaveKeeper, -1)),
      m_devicePath(std::move(other.m_devicePath)) {}

// Gives the program time to read the end of the last reply, which closing at once could lose. A
// real device is closed without waiting.
void SerialEndpoint::hangUp() {
    using namespace std::chrono;
    if (m_slaveKeeper >= 0) {
        // Bytes reach the slave's queue a moment after the write, and a program
        // that stopped reading must not keep us here for long.
        std::this_thread::sleep_for(milliseconds(20));
        const auto giveUp = steady_clock::now() + seconds(1);
        int unread = 0;
        // Ends when the queue is empty, the query fails or the one-second limit is reached.
        while (ioctl(m_slaveKeeper, TIOCINQ, &unread) == 0 && unread > 0 &&
               steady_clock::now() < giveUp)
            std::this_thread::sleep_for(milliseconds(1));
    }
    close();
}

// Each member becomes -1 as it is closed, so a second call cannot close a number that has been
// reused elsewhere.
void SerialEndpoint::close() {
    if (m_slaveKeeper >= 0)
        ::close(std::exchange(m_slaveKeeper, -1));
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

} // namespace qx740sim
