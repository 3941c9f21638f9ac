// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_table_codec.h"

#include "text_to_number.h"
#include "wire_value.h"

#include <cstring>

namespace {
// Copies the next N bytes and moves the caller's `at` past them. Nothing is checked here, so the
// caller must supply the full entry.
template <int N> void take(FixedText<N> &field, QByteArrayView bytes, int &at) {
    std::memcpy(field.bytes.data(), bytes.data() + at, N);
    at += N;
}

quint8 takeByte(QByteArrayView bytes, int &at) {
    return quint8(bytes[at++]);
}
} // namespace

QByteArray encodeRFEntry(const RFEntry &entry) {
    QByteArray bytes;
    bytes.reserve(RFEntryBytes);
    bytes += entry.Name.text();
    bytes += char(entry.NameSep);
    bytes += entry.Value.text();
    bytes += char(entry.ValueSep);
    bytes += entry.ValueWire.text();
    return bytes;
}

// The calls must follow the order in encodeRFEntry(), since each field's place comes only from the
// widths before it.
RFEntry decodeRFEntry(QByteArrayView bytes) {
    Q_ASSERT(bytes.size() == RFEntryBytes);
    RFEntry entry;
    int at = 0;
    take(entry.Name, bytes, at);
    entry.NameSep = takeByte(bytes, at);
    take(entry.Value, bytes, at);
    entry.ValueSep = takeByte(bytes, at);
    take(entry.ValueWire, bytes, at);
    return entry;
}

QByteArray encodeRFTable(const RFTableArray &table) {
    QByteArray block;
    block.reserve(RFTableBytes);
    for (const RFEntry &entry : table)
        block += encodeRFEntry(entry);
    return block;
}

RFTableArray decodeRFTable(QByteArrayView block) {
    Q_ASSERT(block.size() == RFTableBytes);
    RFTableArray table;
    // Entry i starts at i x 23, so the last one, i = 19, takes bytes 437 to 459 of the 460.
    for (int i = 0; i < RFEntryCount; ++i)
        table[i] = decodeRFEntry(block.sliced(i * RFEntryBytes, RFEntryBytes));
    return table;
}

QByteArray rfValueWire(QByteArrayView text) {
    return Single_To_Wire(float(Text_To_Number(text)));
}

// The wire form is made from the stored text, not from the argument, so the two agree even when
// assign() had to fit the text to its five places.
void setRFValue(RFEntry &entry, QByteArrayView text) {
    entry.Value.assign(text);
    entry.ValueWire.assign(rfValueWire(entry.Value.text()));
}
