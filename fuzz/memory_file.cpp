// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_file.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

// Backs a path with an in-memory file that is refilled for each input, aborting when a call fails.
MemoryFile::MemoryFile() : m_fd(::memfd_create("chosen-file", MFD_CLOEXEC)) {
    if (m_fd < 0)
        std::abort();
    m_path = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

MemoryFile::~MemoryFile() {
    ::close(m_fd);
}

void MemoryFile::fill(const std::uint8_t *data, std::size_t size) {
    // Truncating first drops the tail of a longer earlier input.
    if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, data, size, 0) != ssize_t(size))
        std::abort();
}
