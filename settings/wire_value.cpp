// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_value.h"

#include <bit>
#include <cstdint>

// Copies the float's bits unchanged and shifts them out high byte first: 1.0f gives 3F 80 00 00.
QByteArray Single_To_Wire(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    QByteArray wire(4, '\0');
    for (int i = 0; i < 4; ++i)
        wire[i] = char((bits >> (8 * (3 - i))) & 0xFF);
    return wire;
}
