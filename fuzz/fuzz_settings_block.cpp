// SPDX-License-Identifier: GPL-3.0-or-later
// The settings block as the meter sends it and a ".740" file holds it: decoded,
// repaired as after a retrieval, its wire forms recomputed, and its texts read
// as numbers the way the dialogs and the run window's chart scale read them.
#include "chart_scale.h"
#include "fuzz_check.h"
#include "setup_codec.h"
#include "setupdef.h"
#include "text_to_number.h"
#include "validate_setup.h"
#include "wire_forms.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
QByteArrayView asBytes(const std::uint8_t *data, std::size_t size) {
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Both the record and the bare block hold every byte they were given.
SetupRecord decodeRoundTrip(QByteArrayView bytes) {
    QByteArray record = bytes.first(qMin(bytes.size(), qsizetype(SetupRecordBytes))).toByteArray();
    record.append(QByteArray(SetupRecordBytes - record.size(), '\0'));
    SetupRecord setup = decodeSetupRecord(record);
    FUZZ_CHECK(encodeSetupRecord(setup) == record);
    applySettingsBlock(setup, QByteArrayView(record).first(SettingsBlockBytes));
    FUZZ_CHECK(encodeSettingsBlock(setup) == record.first(SettingsBlockBytes));
    return setup;
}

void readTextsAsNumbers(QByteArrayView text) {
    const double number = Text_To_Number(text);
    FUZZ_CHECK(!std::isnan(number));
    for (TextFormat format :
         {TextFormat::Number, TextFormat::MmSs, TextFormat::HMm, TextFormat::MSs})
        FUZZ_CHECK(wireForm(text, format).size() == 4);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes = asBytes(data, size);
    readTextsAsNumbers(bytes);

    Setupdef defs;
    defs.Setup = decodeRoundTrip(bytes);
    Set_Dependent_Values(defs.Setup, QSize(600, 300)); // a loaded file goes unvalidated
    refreshWireForms(defs.Setup);
    ValidateSetup(defs);
    Set_Dependent_Values(defs.Setup, QSize(600, 300));
    // What the dialogs do with a text typed or pasted: fitted to its width.
    for (int which = 0; which <= int(SetupText::Dilution); ++which)
        setSetupText(defs.Setup, SetupText(which), bytes.first(qMin(bytes.size(), 16)));
    return 0;
}
