// SPDX-License-Identifier: GPL-3.0-or-later
#include "masked_edit.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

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
} // namespace

MaskedEdit::MaskedEdit(const QString &objectName, const QString &mask, QWidget *parent)
    : QLineEdit(parent) {
    setObjectName(objectName);
    // Qt's "0" and "n" leave a position optional, so unfilled positions keep
    // their places. "n" would take any Unicode letter, "0" any Unicode digit: a
    // validator keeps the field to one ASCII byte per position.
    QString qtMask;
    QString pattern;
    const QString prompt = QRegularExpression::escape(QString(QChar::fromLatin1(Prompt)));
    for (const QChar c : mask) {
        if (c == u'>') {
            m_upper = true;
            qtMask += c;
        } else if (c == u'9') {
            m_positions << Position::Digit;
            m_fixed += ' ';
            qtMask += u'0';
            pattern += QStringLiteral("[0-9%1]").arg(prompt);
        } else if (c == u'a') {
            m_positions << Position::LetterOrDigit;
            m_fixed += ' ';
            qtMask += u'n';
            pattern += m_upper ? QStringLiteral("[0-9A-Z%1]").arg(prompt)
                               : QStringLiteral("[0-9A-Za-z%1]").arg(prompt);
        } else {
            m_positions << Position::Fixed;
            m_fixed += c.toLatin1();
            qtMask += u'\\';
            qtMask += c;
            pattern += QRegularExpression::escape(QString(c));
        }
    }
    setInputMask(qtMask + u';' + QChar::fromLatin1(Prompt));
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    fitToPositions();
}

// Every position takes the same room, and the field is wide enough for all of
// them and the cursor, no wider.
void MaskedEdit::fitToPositions() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    font.setBold(false); // whatever the frame around it uses
    setFont(font);
    QStyleOptionFrame option;
    option.initFrom(this);
    const QSize text(fontMetrics().horizontalAdvance(QString(m_positions.size() + 2, u'W')),
                     fontMetrics().height());
    setFixedWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width());
}

void MaskedEdit::setCaption(QLabel *caption) {
    setAccessibleName(caption->text().trimmed());
    caption->setBuddy(this);
}

bool MaskedEdit::takes(int position, char c) const {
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

void MaskedEdit::showText(QByteArrayView text) {
    QByteArray shown;
    for (int i = 0; i < m_positions.size(); ++i) {
        const char c = i < text.size() ? text[i] : Prompt;
        if (m_positions[i] == Position::Fixed)
            shown += m_fixed[i];
        else if (takes(i, c))
            shown += m_upper ? upper(c) : c;
        else
            shown += Prompt;
    }
    setText(QString::fromLatin1(shown));
}

QByteArray MaskedEdit::allPositions() const {
    return displayText().toLatin1();
}

QByteArray MaskedEdit::enteredText() const {
    const QByteArray all = allPositions();
    QByteArray entered;
    for (int i = 0; i < all.size() && i < m_positions.size(); ++i)
        if (m_positions[i] != Position::Fixed && all[i] != Prompt)
            entered += all[i];
    return entered;
}

QByteArray MaskedEdit::blankFilled() const {
    QByteArray all = allPositions();
    for (int i = 0; i < all.size() && i < m_positions.size(); ++i)
        if (m_positions[i] != Position::Fixed && all[i] == Prompt)
            all[i] = ' ';
    return all;
}

void MaskedEdit::focusInEvent(QFocusEvent *event) {
    // The base class puts the cursor on the first unfilled position; select after it.
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click places the cursor once the focus has arrived: select again after it.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    emit gotFocus();
}

void MaskedEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}
