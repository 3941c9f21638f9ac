// SPDX-License-Identifier: GPL-3.0-or-later
#include "validate_setup.h"

#include "rf_table_codec.h"
#include "wire_forms.h"

#include <algorithm>
#include <array>

namespace {
// Limits are texts compared byte by byte, not numbers, so each is written at its field's full
// width.
struct Bounds {
    QByteArray lower;
    QByteArray upper;
    QByteArray repair; // its wire form follows from the text's format
};

struct SetupCheck {
    SetupText field;
    Bounds bounds;
};

// In the order they are checked.
const std::array<SetupCheck, 11> SetupChecks{{
    {SetupText::LogInterval, {"00:00", "99:99", "00:00"}},
    {SetupText::TWAInterval, {"0:00", "9:99", "1:00"}},
    {SetupText::RecorderRange, {"0000", "9999", "0100"}},
    {SetupText::Average, {"0:00", "9:99", "0:01"}},
    {SetupText::PeakAlarm, {"0000", "9999", "0010"}},
    {SetupText::StelAlarm, {"0000", "9999", "0001"}},
    {SetupText::InstID, {"        ", "ZZZZZZZZ", "        "}},
    {SetupText::UserID, {"         ", "ZZZZZZZZZ", "         "}},
    {SetupText::Dilution, {"00.00", "99.99", "01.00"}},
    {SetupText::HighGas, {"0000", "9999", "0000"}},
    {SetupText::LowGas, {"0000", "9999", "0000"}},
}};

const Bounds FactorBounds{"00.00", "99.99", "01.00"};

// Plain byte order over the whole field, trailing blanks and case included.
bool outOfRange(QByteArrayView text, const Bounds &bounds) {
    // The first differing byte decides. " 050" sorts below "0000" because a blank comes before
    // "0", and an ID starting with a lower-case letter sorts above "ZZZZZZZZ"; both count as
    // outside.
    return text < bounds.lower || text > bounds.upper;
}

const SetupCheck &checkOf(SetupText which) {
    // The result is dereferenced as found, so every setting asked about needs its row in
    // SetupChecks.
    return *std::find_if(SetupChecks.begin(), SetupChecks.end(),
                         [which](const SetupCheck &check) { return check.field == which; });
}
} // namespace

bool settingOutOfRange(const SetupRecord &setup, SetupText which) {
    return outOfRange(setupTextField(which).text(setup), checkOf(which).bounds);
}

bool factorOutOfRange(QByteArrayView text) {
    return outOfRange(text, FactorBounds);
}

void ValidateSetup(Setupdef &defs) {
    // setSetupText stores the repair and recomputes the wire field together, so the two agree: a
    // replaced TWAInterval becomes "1:00" with 60 on the wire.
    for (const SetupCheck &check : SetupChecks)
        if (outOfRange(setupTextField(check.field).text(defs.Setup), check.bounds))
            setSetupText(defs.Setup, check.field, check.bounds.repair);
    // Covers RFTable alone; RFTableEdit is left as it is.
    for (RFEntry &entry : defs.RFTable)
        if (outOfRange(entry.Value.text(), FactorBounds))
            setRFValue(entry, FactorBounds.repair);
}
