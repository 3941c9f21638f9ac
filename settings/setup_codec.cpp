// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_codec.h"

#include "setup_fields.h"

#include <cstring>

namespace {
struct FieldWriter {
    QByteArray &out;
    void operator()(quint8 byte) const { out += char(byte); }
    // Writes all N bytes, padding included, so every field keeps its fixed offset.
    template <int N> void operator()(const FixedText<N> &text) const {
        out.append(text.bytes.data(), N);
    }
};

// Reads fields in order until the bytes run out; fields beyond keep their value.
struct FieldReader {
    QByteArrayView in;
    qsizetype at = 0;
    // Given a settings block, `at` has reached the end when DilutionControl is visited last, so
    // that field keeps its value.
    void operator()(quint8 &byte) {
        if (at < in.size())
            byte = quint8(in[at++]);
    }
    // A field that fits only in part is skipped without moving `at`, and a shorter field after it
    // would then read those bytes. Input should therefore end on a field boundary.
    template <int N> void operator()(FixedText<N> &text) {
        if (at + N <= in.size()) {
            std::memcpy(text.bytes.data(), in.data() + at, N);
            at += N;
        }
    }
};
} // namespace

QByteArray encodeSetupRecord(const SetupRecord &setup) {
    QByteArray bytes;
    bytes.reserve(SetupRecordBytes);
    forEachSetupField(setup, FieldWriter{bytes});
    return bytes;
}

SetupRecord decodeSetupRecord(QByteArrayView bytes) {
    Q_ASSERT(bytes.size() == SetupRecordBytes);
    SetupRecord setup;
    forEachSetupField(setup, FieldReader{bytes});
    return setup;
}

// Cutting the end off works only while DilutionControl is the last field visited.
QByteArray encodeSettingsBlock(const SetupRecord &setup) {
    return encodeSetupRecord(setup).first(SettingsBlockBytes);
}

void applySettingsBlock(SetupRecord &setup, QByteArrayView block) {
    Q_ASSERT(block.size() == SettingsBlockBytes);
    forEachSetupField(setup, FieldReader{block});
}
