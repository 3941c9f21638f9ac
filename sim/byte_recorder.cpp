// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_recorder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qx740sim {

// Owns one file descriptor: open gets it, append writes through it and destruction closes it.
ByteRecorder::~ByteRecorder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ByteRecorder::open(const std::string &path, std::string &error) {
    // Without O_TRUNC an existing recording is kept, and new bytes go after it.
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (m_fd < 0)
        error = "cannot open " + path + ": " + std::strerror(errno);
    return m_fd >= 0;
}

void ByteRecorder::append(std::string_view bytes) {
    // Unbuffered writes: nothing waits in user space for a flush.
    while (m_fd >= 0 && !bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        // write() may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace qx740sim
