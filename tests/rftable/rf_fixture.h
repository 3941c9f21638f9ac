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

// The same entries with each factor's value what its text ("10.60" to
// "29.79") stands for, so that a retrieval believes it at the first read.
inline QByteArray agreeingBlock() {
    static const char *const Values[20] = {
        "4129999a", "4139c28f", "4149eb85", "415a147b", "416a3d71", "417a6666", "418547ae",
        "418d5c29", "419570a4", "419d851f", "41a5999a", "41adae14", "41b5c28f", "41bdd70a",
        "41c5eb85", "41ce0000", "41d6147b", "41de28f6", "41e63d71", "41ee51ec"};
    QByteArray block = distinctBlock();
    for (int i = 0; i < 20; ++i)
        block.replace(i * 23 + 19, 4, QByteArray::fromHex(Values[i]));
    return block;
}
