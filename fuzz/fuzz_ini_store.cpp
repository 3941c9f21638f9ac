// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store's INI file as a person may have edited it, parsed in
// memory as the store parses what it reads: the values the program asks for,
// found whatever the letter case of their names, and a write that keeps every
// other line.
#include "fuzz_check.h"
#include "ini_document.h"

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    IniDocument document(content);
    FUZZ_CHECK(document.content() == content); // reading changes nothing

    for (const Query &query : Queries)
        document.value(QString::fromLatin1(query.section), QString::fromLatin1(query.name));

    // What the program writes: the port it uses, then read back from the new file.
    const QString section = QStringLiteral("Communications");
    const QString name = QStringLiteral("Port");
    document.setValue(section, name, QStringLiteral("3"));
    FUZZ_CHECK(document.value(section, name) == QStringLiteral("3"));
    FUZZ_CHECK(IniDocument(document.content()).value(section, name) == QStringLiteral("3"));
    return 0;
}
