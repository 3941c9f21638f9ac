// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter_model.h"

#include <string>

// Keeps the meter's blocks in a folder as settings.bin (113 bytes) and
// rftable.bin (460 bytes), so a test can set up and inspect the meter's memory.
namespace qx740sim {

class StateStore {
public:
    explicit StateStore(std::string dir) : m_dir(std::move(dir)) {}

    // Loads the files that exist into the model; false with a message for one
    // that cannot be read or has the wrong size.
    bool load(MeterModel &model, std::string &error) const;

    // Replaces a block's file in one step (written aside, then renamed), so a
    // reader never sees half a block. The clock block is not kept.
    bool save(BlockKind kind, const Bytes &data, std::string &error) const;

private:
    std::string pathOf(BlockKind kind) const;

    std::string m_dir;
};

} // namespace qx740sim
