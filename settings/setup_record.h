// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fixed_text.h"

#include <QtGlobal>
#include <array>

// The meter's settings, field for field in the order they travel.
struct SetupRecord {
    quint8 MaxHold = 0;
    quint8 AutoLog = 0;
    quint8 TWA = 0;
    FixedText<4> PeakAlarm;
    quint8 PeakAlarmSep = 0;
    WireSingle PeakAlarmWire;
    FixedText<4> StelAlarm;
    quint8 StelAlarmSep = 0;
    WireSingle StelAlarmWire;
    FixedText<4> RecorderRange;
    quint8 RecorderRangeSep = 0;
    WireSingle RecorderRangeWire;
    FixedText<4> Average; // "m:ss"
    quint8 AverageSep = 0;
    WireSingle AverageWire;   // seconds
    FixedText<5> LogInterval; // "mm:ss"
    quint8 LogIntervalSep = 0;
    WireSingle LogIntervalWire; // seconds
    FixedText<4> TWAInterval;   // "h:mm"
    quint8 TWAIntervalSep = 0;
    WireSingle TWAIntervalWire; // minutes
    FixedText<4> LowGas;
    quint8 LowGasSep = 0;
    WireSingle LowGasWire;
    FixedText<4> HighGas;
    quint8 HighGasSep = 0;
    WireSingle HighGasWire;
    quint8 LampEV = 0;    // 1 = 10.6 eV, 0 = 11.8 eV
    quint8 Speaker = 0;   // 0 = on, 1 = off
    quint8 BackLight = 0; // 1 = on
    quint8 EditMode = 0;  // 1 = alpha, 0 = numeric
    quint8 PPMMode = 0;   // 1 = live zero off
    quint8 DLFormat = 0;  // 0 = standard, 1 = data base
    quint8 European = 0;  // 1 = European, 0 = U.S.A.
    quint8 RFIndex = 0;
    FixedText<8> InstID;
    quint8 InstIDSep = 0;
    FixedText<9> UserID;
    quint8 UserIDSep = 0;
    FixedText<5> Dilution; // "##.##"
    quint8 DilutionSep = 0;
    WireSingle DilutionWire;
    quint8 DilutionControl = 0; // PC side only: not in the block sent to the meter

    bool operator==(const SetupRecord &) const = default;
};

// One named response factor.
struct RFEntry {
    FixedText<12> Name;
    quint8 NameSep = 0;
    FixedText<5> Value; // "##.##"
    quint8 ValueSep = 0;
    WireSingle ValueWire;

    bool operator==(const RFEntry &) const = default;
};

inline constexpr int RFEntryCount = 20;
using RFTableArray = std::array<RFEntry, RFEntryCount>;

// Sizes of the serialised forms.
inline constexpr int SetupRecordBytes = 114;
inline constexpr int SettingsBlockBytes = 113;
inline constexpr int RFEntryBytes = 23;
inline constexpr int RFTableBytes = RFEntryCount * RFEntryBytes;
