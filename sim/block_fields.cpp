// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_fields.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace qx740sim {

// Converts between numbers, text and the raw bytes of a block held in a string. Singles are
// written and read by shifts, so the host's byte order does not matter. Text passes through
// putText, which fits it to its field, and then putBytes, which overwrites the block in place.
Bytes wireSingle(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Bytes out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((bits >> (24 - 8 * i)) & 0xFF);
    return out;
}

float readWireSingle(std::string_view block, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits = (bits << 8) | static_cast<unsigned char>(block.at(offset + i));
    return std::bit_cast<float>(bits);
}

void putText(Bytes &block, std::size_t offset, std::size_t width, std::string_view text) {
    Bytes field(text.substr(0, width));
    field.resize(width, ' ');
    putBytes(block, offset, field);
}

void putBytes(Bytes &block, std::size_t offset, std::string_view bytes) {
    // Replaces as many bytes as it writes, so the block keeps its length provided the field ends
    // inside it.
    block.replace(offset, bytes.size(), bytes);
}

Bytes decimalText(double value, int decimals) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return Bytes(text, result.ptr);
}

double leadingNumber(std::string_view text) {
    std::string compact;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    }
    // The meter's fields only ever hold plain decimals: cut at the first other character.
    std::size_t end = 0;
    // A sign counts only in front. With blanks already dropped, "1 2.5 ppm" has become "12.5ppm"
    // and is cut to "12.5".
    if (end < compact.size() && (compact[end] == '-' || compact[end] == '+'))
        ++end;
    while (end < compact.size() &&
           (std::isdigit(static_cast<unsigned char>(compact[end])) || compact[end] == '.'))
        ++end;
    compact.resize(end);
    double value = 0.0;
    const char *first = compact.data();
    // std::from_chars takes a minus but no plus, so a plus is stepped over.
    if (!compact.empty() && compact.front() == '+')
        ++first;
    // When nothing can be parsed, as for "-" or "abc", value keeps its 0.0.
    std::from_chars(first, compact.data() + compact.size(), value);
    return value;
}

} // namespace qx740sim
