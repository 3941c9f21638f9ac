// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>

// A field of exactly N bytes. Text assigned to it is cut to the width or padded
// on the right with blanks; a fresh field holds zero bytes.
template <int N> struct FixedText {
    static constexpr int Width = N;
    std::array<char, N> bytes{};

    void assign(QByteArrayView text) {
        for (int i = 0; i < N; ++i)
            bytes[i] = i < text.size() ? text[i] : ' ';
    }
    QByteArray text() const { return QByteArray(bytes.data(), N); }
    bool operator==(const FixedText &) const = default;
};

// A number's wire form: 4 raw bytes, most significant first.
using WireSingle = FixedText<4>;
