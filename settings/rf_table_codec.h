// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QByteArray>
#include <QByteArrayView>

// The RF table block: 20 entries of 23 bytes (Name 12, NameSep 1, Value 5,
// ValueSep 1, ValueWire 4), nothing before, between or after them.
QByteArray encodeRFEntry(const RFEntry &entry);
RFEntry decodeRFEntry(QByteArrayView bytes); // exactly RFEntryBytes bytes

QByteArray encodeRFTable(const RFTableArray &table);
RFTableArray decodeRFTable(QByteArrayView block); // exactly RFTableBytes bytes

// The wire form a factor's text stands for.
QByteArray rfValueWire(QByteArrayView text);

// Sets an entry's factor text and its wire form together.
void setRFValue(RFEntry &entry, QByteArrayView text);
