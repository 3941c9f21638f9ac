// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A hand-made RF table block in which every field of every entry differs from
// its neighbours and no separator byte is 0 or a blank, so a field read from a
// wrong offset or a lost separator shows.
inline QByteArray distinctBlock() {
    QByteArray block;
    for (int i = 0; i < 20; ++i) {
        block += QByteArray("G") + QByteArray::number(10 + i) + "NAME4567X";    // 12
        block += char(0xA0 + i);                                                // NameSep
        block += QByteArray::number(10 + i) + "." + QByteArray::number(60 + i); // Value
        block += char(0xC0 + i);                                                // ValueSep
        block += char(i);                                                       // ValueWire
        block += char(0x80 | i);
        block += char(0x40 + i);
        block += char(0xFF - i);
    }
    return block;
}
