// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Raw byte helpers for the meter's blocks. Blocks are held as std::string
// used as a byte container; nothing here assumes text.
namespace qx740sim {

using Bytes = std::string;

// The 4-byte wire form of a number: IEEE 754 single, most significant byte first.
Bytes wireSingle(float value);
float readWireSingle(std::string_view block, std::size_t offset);

// Writes `text` into the block at `offset`, cut or padded with blanks to `width`.
void putText(Bytes &block, std::size_t offset, std::size_t width, std::string_view text);
void putBytes(Bytes &block, std::size_t offset, std::string_view bytes);

// `value` with `decimals` digits after a full stop, whatever the C locale says.
Bytes decimalText(double value, int decimals);

// Value of the longest leading decimal number of a text, blanks skipped; 0 if none.
double leadingNumber(std::string_view text);

} // namespace qx740sim
