// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Appends every byte the meter receives to a file, written through at once so
// a test can compare it with what the program sent while the simulator runs.
namespace qx740sim {

class ByteRecorder {
public:
    ByteRecorder() = default;
    ByteRecorder(const ByteRecorder &) = delete;
    ByteRecorder &operator=(const ByteRecorder &) = delete;
    ~ByteRecorder();

    bool open(const std::string &path, std::string &error);
    // Does nothing while no file is open.
    void append(std::string_view bytes);

private:
    int m_fd = -1;
};

} // namespace qx740sim
