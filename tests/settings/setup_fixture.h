// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A settings record of 114 bytes laid out by hand, with a different value in
// every field (separators and DilutionControl included) and every text in
// range, so that it survives a retrieval unchanged.
QByteArray handMadeRecord();

// Its first 113 bytes: the block as the meter sends it.
QByteArray handMadeBlock();

// The hand-made record as a 740QX or QXLink would write it: its switches on
// or off and its factor index inside the table (the hand-made one holds 1 to
// 12 in them), so that it passes the checks before a file reaches the meter.
QByteArray meterRecord();

// The 4 wire bytes written as hex ("3f800000").
QByteArray wire(const char *hex);
