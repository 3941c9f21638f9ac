// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_fixture.h"

QByteArray wire(const char *hex) {
    return QByteArray::fromHex(hex);
}

QByteArray handMadeRecord() {
    QByteArray r;
    r += '\x01';           //   0 MaxHold
    r += '\x02';           //   1 AutoLog
    r += '\x03';           //   2 TWA
    r += "0123";           //   3 PeakAlarm
    r += '\xA1';           //   7 PeakAlarmSep
    r += wire("42f60000"); //   8 PeakAlarmWire (123)
    r += "0045";           //  12 StelAlarm
    r += '\xA2';           //  16 StelAlarmSep
    r += wire("42340000"); //  17 StelAlarmWire (45)
    r += "2000";           //  21 RecorderRange
    r += '\xA3';           //  25 RecorderRangeSep
    r += wire("44fa0000"); //  26 RecorderRangeWire (2000)
    r += "2:30";           //  30 Average
    r += '\xA4';           //  34 AverageSep
    r += wire("43160000"); //  35 AverageWire (150 s)
    r += "10:15";          //  39 LogInterval
    r += '\xA5';           //  44 LogIntervalSep
    r += wire("4419c000"); //  45 LogIntervalWire (615 s)
    r += "8:00";           //  49 TWAInterval
    r += '\xA6';           //  53 TWAIntervalSep
    r += wire("43f00000"); //  54 TWAIntervalWire (480 min)
    r += "0050";           //  58 LowGas
    r += '\xA7';           //  62 LowGasSep
    r += wire("42480000"); //  63 LowGasWire (50)
    r += "0500";           //  67 HighGas
    r += '\xA8';           //  71 HighGasSep
    r += wire("43fa0000"); //  72 HighGasWire (500)
    r += '\x04';           //  76 LampEV
    r += '\x05';           //  77 Speaker
    r += '\x06';           //  78 BackLight
    r += '\x07';           //  79 EditMode
    r += '\x08';           //  80 PPMMode
    r += '\x09';           //  81 DLFormat
    r += '\x0A';           //  82 European
    r += '\x0B';           //  83 RFIndex
    r += "QX740A01";       //  84 InstID
    r += '\xA9';           //  92 InstIDSep
    r += "TECH00042";      //  93 UserID
    r += '\xAA';           // 102 UserIDSep
    r += "02.50";          // 103 Dilution
    r += '\xFF';           // 108 DilutionSep
    r += wire("40200000"); // 109 DilutionWire (2.5)
    r += '\x0C';           // 113 DilutionControl
    Q_ASSERT(r.size() == 114);
    return r;
}

QByteArray meterRecord() {
    QByteArray record = handMadeRecord();
    for (int offset : {0, 1, 2, 76, 77, 78, 79, 80, 81, 82, 113})
        record[offset] = char(offset % 2);
    return record;
}

QByteArray handMadeBlock() {
    return handMadeRecord().first(113);
}
