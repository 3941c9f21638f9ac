// The ".740" settings file and ".RFT" table file readers, each reading the
// input as the file the user chose, and the RF table block codec behind them.
#include "fuzz_check.h"
#include "memory_file.h"
#include "quiet_seams.h"
#include "rf_table_codec.h"
#include "rf_table_file.h"
#include "settings_files.h"
#include "setup_codec.h"

#include <cstddef>
#include <cstdint>

namespace {
QByteArray asBytes(const std::uint8_t *data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A refused file leaves the settings as they were and says so.
void loadSettingsFile(const QString &path, const QByteArray &contents) {
    ChoosingPrompts prompts;
    prompts.chosen = path;
    SilentHost host;
    Setupdef defs;
    const QByteArray before = encodeSetupRecord(defs.Setup);
    QString lastFileName;
    const bool loaded = Load_Settings(prompts, host, defs, lastFileName);

    const QByteArray after = encodeSetupRecord(defs.Setup);
    FUZZ_CHECK(loaded == (contents.size() >= SettingsBlockBytes));
    FUZZ_CHECK(loaded ? host.statusMessages == 1 && prompts.messages == 0
                      : host.statusMessages == 0 && prompts.messages == 1);
    if (!loaded)
        FUZZ_CHECK(after == before);
    else if (contents.size() >= SetupRecordBytes)
        FUZZ_CHECK(after == contents.first(SetupRecordBytes));
    else
        FUZZ_CHECK(after.first(SettingsBlockBytes) == contents.first(SettingsBlockBytes));
}

void loadTableFile(const QString &path, const QByteArray &contents) {
    QString problem;
    const std::optional<RFTableArray> table = readRFTableFile(path, problem);
    FUZZ_CHECK(table.has_value() == (contents.size() >= RFTableBytes));
    FUZZ_CHECK(table.has_value() == problem.isEmpty());
    if (table)
        FUZZ_CHECK(encodeRFTable(*table) == contents.first(RFTableBytes));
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
