// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_mask.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLineEdit>

class QLabel;

// A masked edit field in the notation of the program's windows: "9" one digit,
// "a" one letter or digit (both may stay unfilled), ">" turns the letters that
// follow to upper case, any other character a fixed part of the mask. The
// prompt "_" stands in every unfilled position. The field selects its whole
// text whenever it gets the focus, so that typing replaces it, and tells when
// it gets and loses the focus.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    MaskedEdit(const QString &objectName, const QString &mask, QWidget *parent = nullptr);

    static constexpr char Prompt = TextMask::Prompt;

    // Names the field after the label that captions it; the label's access key
    // reaches it.
    void setCaption(QLabel *caption);

    const TextMask &textMask() const { return m_mask; }

    // Shows `text` as the mask shows it (`TextMask::show`).
    void showText(QByteArrayView text);

    // Every position, unfilled ones as "_".
    QByteArray allPositions() const;
    // Only what fills the entry positions, without prompts or fixed characters.
    QByteArray enteredText() const;
    // Every position, unfilled ones as blanks.
    QByteArray blankFilled() const;

signals:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void fitToPositions();

    TextMask m_mask;
};
