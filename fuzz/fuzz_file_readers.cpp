// SPDX-License-Identifier: GPL-3.0-or-later
// The ".740" settings file and ".RFT" table file readers, each reading the
// input as the file the user chose, the RF table block codec behind them, and
// the checks a file gets before it can reach the meter.
#include "fuzz_check.h"
#include "memory_file.h"
#include "outside_block_check.h"
#include "rf_table_codec.h"
#include "rf_table_file.h"
#include "setup_codec.h"
#include "setup_file.h"

#include <cstddef>
#include <cstdint>

namespace {
QByteArray asBytes(const std::uint8_t *data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The record takes a file of at least the block, 114 bytes of it at most.
void loadSettingsFile(const QString &path, const QByteArray &contents) {
    const std::variant<QByteArray, QString> read = readSetupFile(path);
    const auto *bytes = std::get_if<QByteArray>(&read);
    FUZZ_CHECK((bytes != nullptr) == (contents.size() >= SettingsBlockBytes));
    if (!bytes)
        return;
    FUZZ_CHECK(*bytes == contents.first(qMin(contents.size(), qsizetype(SetupRecordBytes))));
    SetupRecord setup;
    applySetupFile(setup, *bytes);
    FUZZ_CHECK(encodeSetupRecord(setup).first(bytes->size()) == *bytes);
    // The checks before a file can reach the meter name every problem in a line of its own.
    for (const QString &problem : settingsProblems(setup, ShownPart::Record))
        FUZZ_CHECK(!problem.isEmpty() && !problem.contains(u'\n'));
}

void loadTableFile(const QString &path, const QByteArray &contents) {
    QString problem;
    const std::optional<RFTableArray> table = readRFTableFile(path, problem);
    FUZZ_CHECK(table.has_value() == (contents.size() >= RFTableBytes));
    FUZZ_CHECK(table.has_value() == problem.isEmpty());
    if (!table)
        return;
    FUZZ_CHECK(encodeRFTable(*table) == contents.first(RFTableBytes));
    for (const QString &problem : rfTableProblems(*table))
        FUZZ_CHECK(!problem.isEmpty() && !problem.contains(u'\n'));
}

// What the editor does with a factor typed over an entry's.
void editFactors(const QByteArray &contents) {
    QByteArray block = contents.first(qMin(contents.size(), qsizetype(RFTableBytes)));
    block.append(QByteArray(RFTableBytes - block.size(), '\0'));
    RFTableArray table = decodeRFTable(block);
    for (RFEntry &entry : table)
        setRFValue(entry, contents.first(qMin(contents.size(), qsizetype(8))));
    FUZZ_CHECK(encodeRFTable(table).size() == RFTableBytes);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static MemoryFile file;
    file.fill(data, size);
    const QByteArray contents = asBytes(data, size);
    loadSettingsFile(file.path(), contents);
    loadTableFile(file.path(), contents);
    editFactors(contents);
    return 0;
}
