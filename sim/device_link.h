// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A symbolic link at a fixed path that points at the simulator's device, so
// tests and users need not read the pseudo-terminal's changing name. It is
// removed again when the simulator ends, if it still points at our device.
namespace qx740sim {

class DeviceLink {
public:
    DeviceLink() = default;
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;
    ~DeviceLink() { remove(); }

    // Places the link, replacing an existing symbolic link (never a real file).
    bool create(const std::string &linkPath, const std::string &target, std::string &error);
    void remove();

private:
    std::string m_linkPath;
    std::string m_target;
};

} // namespace qx740sim
