// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_store.h"

#include "factory_blocks.h"
#include "meter_settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace qx740sim {
namespace {

// Keeps the meter's settings block and RF table as plain files in one folder. StateStore::load
// hands each file that exists to the model, settings first, and stops at the first failure; save
// writes a block beside its file and renames it into place. Both take the file name from pathOf,
// so what was saved is what the next load finds. A missing file is no error, which is why Absent
// is kept apart from Failed.
enum class ReadResult { Absent, Read, Failed };

ReadResult readWholeFile(const std::string &path, Bytes &contents) {
    // Asked before opening, because a stream that does not open cannot tell a missing file from an
    // unreadable one.
    if (::access(path.c_str(), F_OK) != 0)
        return ReadResult::Absent;
    std::ifstream in(path, std::ios::binary);
    contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() || !in.is_open() ? ReadResult::Failed : ReadResult::Read;
}

bool loadOne(const std::string &path, std::size_t size, const auto &store, std::string &error) {
    Bytes contents;
    switch (readWholeFile(path, contents)) {
    case ReadResult::Absent:
        return true;
    case ReadResult::Failed:
        error = "cannot read " + path;
        return false;
    case ReadResult::Read:
        break;
    }
    // The size is compared first, so `store` is not called with a block of the wrong length.
    if (contents.size() != size || !store(contents)) {
        error = path + " holds " + std::to_string(contents.size()) + " bytes, not " +
                std::to_string(size);
        return false;
    }
    return true;
}

} // namespace

std::string StateStore::pathOf(BlockKind kind) const {
    return m_dir + (kind == BlockKind::Settings ? "/settings.bin" : "/rftable.bin");
}

bool StateStore::load(MeterModel &model, std::string &error) const {
    return loadOne(
               pathOf(BlockKind::Settings), SettingsBlockSize,
               [&](const Bytes &b) { return model.loadSettingsBlock(b); }, error) &&
           loadOne(
               pathOf(BlockKind::RfTable), RfTableSize,
               [&](const Bytes &b) { return model.loadRfTable(b); }, error);
}

bool StateStore::save(BlockKind kind, const Bytes &data, std::string &error) const {
    // pathOf gives every kind but Settings the name rftable.bin, so without this return a clock
    // block would replace the RF table.
    if (kind == BlockKind::Clock)
        return true;
    const std::string target = pathOf(kind);
    const std::string temporary = target + ".tmp";
    std::FILE *file = std::fopen(temporary.c_str(), "wb");
    bool written = file && std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // fclose stands before `written` so that the file is closed even after a short write. Its own
    // result counts as well, since buffered bytes may fail to reach the disk only then.
    written = file && std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "cannot write " + target + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace qx740sim
