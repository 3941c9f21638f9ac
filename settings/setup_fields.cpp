// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_fields.h"

#include <array>

namespace {
// The texts differ in width and so in type, which rules out one common member pointer. Taking the
// member as a template argument lets the lambdas capture nothing, so they convert to the plain
// function pointers that SetupTextField holds.
template <auto Text>
constexpr SetupTextField textField(const char *name, WireSingle SetupRecord::*wire,
                                   TextFormat format) {
    return {name, [](const SetupRecord &r) { return (r.*Text).text(); },
            [](SetupRecord &r, QByteArrayView text) { (r.*Text).assign(text); }, wire, format};
}

// In the order of SetupText.
const std::array<SetupTextField, SetupTextCount> TextFields{{
    textField<&SetupRecord::PeakAlarm>("PeakAlarm", &SetupRecord::PeakAlarmWire,
                                       TextFormat::Number),
    textField<&SetupRecord::StelAlarm>("StelAlarm", &SetupRecord::StelAlarmWire,
                                       TextFormat::Number),
    textField<&SetupRecord::RecorderRange>("RecorderRange", &SetupRecord::RecorderRangeWire,
                                           TextFormat::Number),
    textField<&SetupRecord::Average>("Average", &SetupRecord::AverageWire, TextFormat::MSs),
    textField<&SetupRecord::LogInterval>("LogInterval", &SetupRecord::LogIntervalWire,
                                         TextFormat::MmSs),
    textField<&SetupRecord::TWAInterval>("TWAInterval", &SetupRecord::TWAIntervalWire,
                                         TextFormat::HMm),
    textField<&SetupRecord::LowGas>("LowGas", &SetupRecord::LowGasWire, TextFormat::Number),
    textField<&SetupRecord::HighGas>("HighGas", &SetupRecord::HighGasWire, TextFormat::Number),
    textField<&SetupRecord::InstID>("InstID", nullptr, TextFormat::Number),
    textField<&SetupRecord::UserID>("UserID", nullptr, TextFormat::Number),
    textField<&SetupRecord::Dilution>("Dilution", &SetupRecord::DilutionWire, TextFormat::Number),
}};
} // namespace

// The enum value is the row number: SetupText::Average is 3 and fetches the fourth row. A new
// setting needs its enumerator and its row at the same position, and Dilution must stay last
// because SetupTextCount is worked out from it. The InstID and UserID rows have a null `wire`, so
// test it before use; their format has no meaning.
const SetupTextField &setupTextField(SetupText which) {
    return TextFields[static_cast<std::size_t>(which)];
}
