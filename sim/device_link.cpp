// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_link.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace qx740sim {

bool DeviceLink::create(const std::string &linkPath, const std::string &target,
                        std::string &error) {
    remove();
    struct stat existing {};
    if (lstat(linkPath.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode)) {
            error = linkPath + " exists and is not a symbolic link";
            return false;
        }
    }
    // Built beside the final name and renamed over it, so the path never dangles.
    const std::string temporary = linkPath + ".new" + std::to_string(getpid());
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0 ||
        ::rename(temporary.c_str(), linkPath.c_str()) != 0) {
        error = "cannot create link " + linkPath + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    m_linkPath = linkPath;
    m_target = target;
    return true;
}

void DeviceLink::remove() {
    if (m_linkPath.empty())
        return;
    char current[PATH_MAX];
    const ssize_t length = ::readlink(m_linkPath.c_str(), current, sizeof current - 1);
    // Another simulator may have taken the path over since: leave its link alone.
    if (length >= 0 && std::string(current, length) == m_target)
        ::unlink(m_linkPath.c_str());
    m_linkPath.clear();
}

} // namespace qx740sim
