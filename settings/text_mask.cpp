// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_mask.h"

#include "wire_forms.h"

#include <cmath>
#include <optional>

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// `value` written as the mask writes it ("0050", "01:00", "0:05"), or nothing
// where the mask cannot hold it.
std::optional<QByteArray> maskForm(double value, TextFormat format) {
    // No mask has room for a sign or a fraction. NaN is turned away here as well, since it never
    // equals its own floor, and this has to happen before the conversion to an integer.
    if (value < 0 || value != std::floor(value))
        return std::nullopt;
    const qint64 units = qint64(value);
    if (format == TextFormat::Number)
        return units <= 9999 ? std::optional(QByteArray::number(units).rightJustified(4, '0'))
                             : std::nullopt;
    const int leadDigits = format == TextFormat::MmSs ? 2 : 1;
    const qint64 lead = units / 60;
    // The part before the colon must fit its digits: with one digit 599 gives "9:59", but 600
    // would need "10:00" and has no form.
    if (lead >= (leadDigits == 2 ? 100 : 10))
        return std::nullopt;
    return QByteArray::number(lead).rightJustified(leadDigits, '0') + ':' +
           QByteArray::number(units % 60).rightJustified(2, '0');
}
} // namespace

TextMask::TextMask(QByteArrayView mask) {
    for (const char c : mask) {
        if (c == '>') {
            m_upper = true;
        } else if (c == '9' || c == 'a') {
            m_positions << (c == '9' ? Position::Digit : Position::LetterOrDigit);
            // A blank fills the slot so that m_fixed and m_positions keep the same index; ">" adds
            // to neither and applies to the whole mask.
            m_fixed += ' ';
        } else {
            m_positions << Position::Fixed;
            m_fixed += c;
        }
    }
}

bool TextMask::takes(int position, char c) const {
    switch (m_positions[position]) {
    case Position::Digit:
        return isDigit(c);
    case Position::LetterOrDigit:
        return isLetterOrDigit(c);
    case Position::Fixed:
        break;
    }
    return false;
}

QByteArray TextMask::show(QByteArrayView text) const {
    QByteArray shown;
    for (int i = 0; i < m_positions.size(); ++i) {
        // Past the end of the text the prompt stands in, which no digit or letter position takes,
        // so a short text ends in prompts. Characters beyond the mask are dropped.
        const char c = i < text.size() ? text[i] : Prompt;
        if (m_positions[i] == Position::Fixed)
            shown += m_fixed[i];
        else if (takes(i, c))
            shown += m_upper ? upper(c) : c;
        else
            shown += Prompt;
    }
    return shown;
}

QByteArray TextMask::showNumber(QByteArrayView stored, TextFormat format) const {
    // Equal means the mask took every character and the lengths match, as with "0050". "50  "
    // differs, and its value 50 gives "0050"; "12.5" has no whole value, so it stays "12_5".
    const QByteArray asItStands = show(stored);
    if (asItStands == stored)
        return asItStands;
    if (const std::optional<QByteArray> form = maskForm(wireNumber(stored, format), format))
        return show(*form);
    return asItStands;
}
