// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_setup.h"

#include "rf_table_codec.h"
#include "wire_forms.h"

#include <array>
#include <optional>
#include <variant>

namespace {
const QString DefaultsSection = QStringLiteral("Defaults");
const QString RFDefaultsSection = QStringLiteral("RF_Defaults");
const QByteArray DefaultRFName = "DEFAULT";

using DefaultField = std::variant<quint8 SetupRecord::*, SetupText>;

// One setting: its name in the store, its default and the place it fills. The type held by `field`
// decides how the text is treated: a member pointer means a number from 0 to 255, a SetupText
// means the text itself. For a number the default must be one that byteValue accepts.
struct DefaultRow {
    const char *name; // the store's value name
    const char *text; // built-in default
    DefaultField field;
};

// In the order the store is read.
const std::array<DefaultRow, 23> DefaultRows{{
    {"MaxHold", "1", &SetupRecord::MaxHold},
    {"AutoLog", "0", &SetupRecord::AutoLog},
    {"TWA", "0", &SetupRecord::TWA},
    {"LogInterval", "01:00", SetupText::LogInterval},
    {"TWAInterval", "0:01", SetupText::TWAInterval},
    {"RecorderRange", "1000", SetupText::RecorderRange},
    {"Average", "0:01", SetupText::Average},
    {"PeakAlarm", "0100", SetupText::PeakAlarm},
    {"StelAlarm", "0100", SetupText::StelAlarm},
    {"BackLight", "1", &SetupRecord::BackLight},
    {"Speaker", "0", &SetupRecord::Speaker},
    {"EditMode", "1", &SetupRecord::EditMode},
    {"PPMMode", "1", &SetupRecord::PPMMode},
    {"European", "0", &SetupRecord::European},
    {"DLFormat", "1", &SetupRecord::DLFormat},
    {"RFIndex", "0", &SetupRecord::RFIndex},
    {"InstID", "00000000", SetupText::InstID},
    {"UserID", "000000000", SetupText::UserID},
    {"DilutionControl", "0", &SetupRecord::DilutionControl},
    {"Dilution", "01.00", SetupText::Dilution},
    {"LowGas", "0000", SetupText::LowGas},
    {"HighGas", "0000", SetupText::HighGas},
    {"LampEV", "1", &SetupRecord::LampEV},
}};

// Stored texts are ASCII; anything else maps to one byte per character.
QByteArray storedBytes(const SettingsStore &store, const QString &section, const QString &name,
                       const char *defaultText) {
    return store.read(AppName, section, name, QString::fromLatin1(defaultText)).toLatin1();
}

// A whole number from 0 to 255, blanks around it allowed; anything else
// (a sign, a fraction, letters, a larger number) is not a byte setting.
std::optional<quint8> byteValue(const QByteArray &text) {
    const QByteArray digits = text.trimmed();
    // Three digits are at most 999, so the sum below cannot overflow. Leading zeros count as
    // digits: "007" gives 7, but "0007" is refused.
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // "256" passes the length and digit tests and is only caught here; without this the cast would
    // turn it into 0.
    if (value > 255)
        return std::nullopt;
    return quint8(value);
}

// Reads one row's value and stores it in `setup`. A text setting is handed on as read, with no
// check here, while a byte setting that is not a valid number is replaced by the row's default: a
// stored "300" for MaxHold gives 1.
void fillSetting(const SettingsStore &store, const DefaultRow &row, SetupRecord &setup) {
    const QByteArray stored =
        storedBytes(store, DefaultsSection, QLatin1String(row.name), row.text);
    if (const auto *text = std::get_if<SetupText>(&row.field)) {
        setSetupText(setup, *text, stored);
        return;
    }
    const auto byte = std::get<quint8 SetupRecord::*>(row.field);
    // The argument of value_or is computed even when the stored value is good, so the default of
    // every byte row is parsed and dereferenced each time. A default outside 0 to 255 would be
    // undefined behaviour.
    setup.*byte = byteValue(stored).value_or(*byteValue(row.text));
}

// Fills the table from the value names Name0, Value0, Name1, Value1 and so on, counted from 0.
// Entry 0 has its name replaced after the loop, but its factor still comes from Value0.
void fillRFTable(const SettingsStore &store, RFTableArray &table) {
    for (int i = 0; i < RFEntryCount; ++i) {
        const QString index = QString::number(i);
        table[i].Name.assign(
            storedBytes(store, RFDefaultsSection, QStringLiteral("Name") + index, "STANDARD"));
        setRFValue(table[i],
                   storedBytes(store, RFDefaultsSection, QStringLiteral("Value") + index, "01.00"));
    }
    // The first entry is the meter's own default factor, whatever the store says.
    table[0].Name.assign(DefaultRFName);
}
} // namespace

void Fill_Default_Setup(const SettingsStore &store, Setupdef &defs) {
    // The rows do not depend on each other: a bad value in one falls back alone and the rest are
    // still read from the store.
    for (const DefaultRow &row : DefaultRows)
        fillSetting(store, row, defs.Setup);
    fillRFTable(store, defs.RFTable);
}
