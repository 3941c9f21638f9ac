// The settings store's INI file as a person may have edited it: the values the
// program reads at start-up, found whatever the letter case of their names.
#include "fuzz_check.h"
#include "ini_settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
struct Query {
    const char *section;
    const char *name;
};

// What the program asks of the store, in the spellings people use.
constexpr Query Queries[] = {
    {"Communications", "Port"}, {"communications", "Baud Rate"}, {"COMMUNICATIONS", "com1"},
    {"Communications", "Com4"}, {"Defaults", "PeakAlarm"},       {"defaults", "LOGINTERVAL"},
    {"Defaults", "InstID"},     {"RF_Defaults", "Name0"},        {"rf_defaults", "value19"},
};

// In memory where the system offers it: the store reads its file for every value.
QString storeFolder() {
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/qxlink-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/qxlink-fuzz-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    return folder.path();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const QString folder = storeFolder();
    QFile file(folder + QStringLiteral("/QXLink.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    const IniSettingsStore store(folder);
    const QString absent = QStringLiteral("\x01absent");
    for (const Query &query : Queries) {
        const QString text = store.read(AppName, QString::fromLatin1(query.section),
                                        QString::fromLatin1(query.name), absent);
        FUZZ_CHECK(!text.isNull());
    }
    // Reading never creates or changes anything.
    FUZZ_CHECK(QDir(folder).entryList(QDir::Files) == QStringList{QStringLiteral("QXLink.conf")});
    FUZZ_CHECK(file.size() == qint64(size));
    return 0;
}
