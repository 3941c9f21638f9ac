// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QByteArray>
#include <QByteArrayView>

// Every field of the record in the order it travels, handed one by one to
// `visit` (a quint8 or a FixedText<N>, const when the record is). The settings
// block is every field but the last.
template <typename Record, typename Visit> void forEachSetupField(Record &r, Visit &&visit) {
    visit(r.MaxHold);
    visit(r.AutoLog);
    visit(r.TWA);
    visit(r.PeakAlarm);
    visit(r.PeakAlarmSep);
    visit(r.PeakAlarmWire);
    visit(r.StelAlarm);
    visit(r.StelAlarmSep);
    visit(r.StelAlarmWire);
    visit(r.RecorderRange);
    visit(r.RecorderRangeSep);
    visit(r.RecorderRangeWire);
    visit(r.Average);
    visit(r.AverageSep);
    visit(r.AverageWire);
    visit(r.LogInterval);
    visit(r.LogIntervalSep);
    visit(r.LogIntervalWire);
    visit(r.TWAInterval);
    visit(r.TWAIntervalSep);
    visit(r.TWAIntervalWire);
    visit(r.LowGas);
    visit(r.LowGasSep);
    visit(r.LowGasWire);
    visit(r.HighGas);
    visit(r.HighGasSep);
    visit(r.HighGasWire);
    visit(r.LampEV);
    visit(r.Speaker);
    visit(r.BackLight);
    visit(r.EditMode);
    visit(r.PPMMode);
    visit(r.DLFormat);
    visit(r.European);
    visit(r.RFIndex);
    visit(r.InstID);
    visit(r.InstIDSep);
    visit(r.UserID);
    visit(r.UserIDSep);
    visit(r.Dilution);
    visit(r.DilutionSep);
    visit(r.DilutionWire);
    visit(r.DilutionControl);
}

// How a setting's text reads as the number its wire field carries.
enum class TextFormat {
    Number, // the whole text
    MmSs,   // "mm:ss": 60 x first two characters + last two
    HMm,    // "h:mm": 60 x first two characters (digit and colon) + last two
    MSs,    // "m:ss": 60 x first character + last two
};

// The text settings of the record: the numbers the user edits and the two
// identifiers.
enum class SetupText {
    PeakAlarm,
    StelAlarm,
    RecorderRange,
    Average,
    LogInterval,
    TWAInterval,
    LowGas,
    HighGas,
    InstID,
    UserID,
    Dilution,
};
inline constexpr int SetupTextCount = int(SetupText::Dilution) + 1;

// One text setting, whatever its width.
struct SetupTextField {
    const char *name; // as in the record and the settings store
    QByteArray (*text)(const SetupRecord &);
    void (*assign)(SetupRecord &, QByteArrayView); // fitted to the width
    WireSingle SetupRecord::*wire;                 // null for the identifiers
    TextFormat format;                             // how the text reads for `wire`
};

const SetupTextField &setupTextField(SetupText which);
