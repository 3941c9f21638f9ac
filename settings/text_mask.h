// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_fields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// A mask in the notation of the program's dialogs: "9" one digit, "a" one
// letter or digit (both may stay unfilled), a leading ">" shows letters in
// upper case, any other character a fixed part of the mask ("9999", "99:99",
// ">aaaaaaaa"). Knows what a masked field shows, without the field.
class TextMask {
public:
    enum class Position { Digit, LetterOrDigit, Fixed };
    static constexpr char Prompt = '_'; // stands in every unfilled position

    explicit TextMask(QByteArrayView mask);

    const QList<Position> &positions() const { return m_positions; }
    // The mask's character at a fixed position.
    char fixedAt(int position) const { return m_fixed[position]; }
    bool upperCase() const { return m_upper; }

    // `text` one character per position. A character the position does not
    // take (a blank, a letter in a digit position) leaves it unfilled, so
    // nothing shifts; fixed positions show the mask's character.
    QByteArray show(QByteArrayView text) const;

    // A stored number text as the parameter dialog shows it: as it stands
    // where the mask takes it whole; otherwise (the defaults and files hold
    // such texts: "1:30 ", "50  ") its value in the mask's form where the
    // mask can hold that value; otherwise what the mask takes of it.
    QByteArray showNumber(QByteArrayView stored, TextFormat format) const;

private:
    bool takes(int position, char c) const;

    QList<Position> m_positions;
    QByteArray m_fixed;
    bool m_upper = false;
};
