// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_fields.h"

#include <array>

namespace {
template <auto Text>
constexpr SetupTextField textField(WireSingle SetupRecord::*wire, TextFormat format) {
    return {[](const SetupRecord &r) { return (r.*Text).text(); },
            [](SetupRecord &r, QByteArrayView text) { (r.*Text).assign(text); }, wire, format};
}

// In the order of SetupText.
const std::array<SetupTextField, SetupTextCount> TextFields{{
    textField<&SetupRecord::PeakAlarm>(&SetupRecord::PeakAlarmWire, TextFormat::Number),
    textField<&SetupRecord::StelAlarm>(&SetupRecord::StelAlarmWire, TextFormat::Number),
    textField<&SetupRecord::RecorderRange>(&SetupRecord::RecorderRangeWire, TextFormat::Number),
    textField<&SetupRecord::Average>(&SetupRecord::AverageWire, TextFormat::MSs),
    textField<&SetupRecord::LogInterval>(&SetupRecord::LogIntervalWire, TextFormat::MmSs),
    textField<&SetupRecord::TWAInterval>(&SetupRecord::TWAIntervalWire, TextFormat::HMm),
    textField<&SetupRecord::LowGas>(&SetupRecord::LowGasWire, TextFormat::Number),
    textField<&SetupRecord::HighGas>(&SetupRecord::HighGasWire, TextFormat::Number),
    textField<&SetupRecord::InstID>(nullptr, TextFormat::Number),
    textField<&SetupRecord::UserID>(nullptr, TextFormat::Number),
    textField<&SetupRecord::Dilution>(&SetupRecord::DilutionWire, TextFormat::Number),
}};
} // namespace

const SetupTextField &setupTextField(SetupText which) {
    return TextFields[static_cast<std::size_t>(which)];
}
