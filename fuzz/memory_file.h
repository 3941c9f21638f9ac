// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// A regular file that lives in memory only (memfd), reached by a path, so the
// file readers run their real open and read for each input without a disk.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    // Replaces the contents.
    void fill(const std::uint8_t *data, std::size_t size);
    QString path() const { return m_path; }

private:
    int m_fd;
    QString m_path;
};
