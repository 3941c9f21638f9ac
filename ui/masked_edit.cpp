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

MaskedEdit::MaskedEdit(const QString &objectName, const QString &mask, QWidget *parent)
    : QLineEdit(parent), m_mask(mask.toLatin1()) {
    setObjectName(objectName);
    // Qt's "0" and "n" leave a position optional, so unfilled positions keep
    // their places. "n" would take any Unicode letter, "0" any Unicode digit: a
    // validator keeps the field to one ASCII byte per position.
    QString qtMask = m_mask.upperCase() ? QStringLiteral(">") : QString();
    QString pattern;
    const QString prompt = QRegularExpression::escape(QString(QChar::fromLatin1(Prompt)));
    for (int i = 0; i < m_mask.positions().size(); ++i) {
        switch (m_mask.positions()[i]) {
        case TextMask::Position::Digit:
            qtMask += u'0';
            pattern += QStringLiteral("[0-9%1]").arg(prompt);
            break;
        case TextMask::Position::LetterOrDigit:
            qtMask += u'n';
            pattern += m_mask.upperCase() ? QStringLiteral("[0-9A-Z%1]").arg(prompt)
                                          : QStringLiteral("[0-9A-Za-z%1]").arg(prompt);
            break;
        case TextMask::Position::Fixed: {
            const QChar fixed = QChar::fromLatin1(m_mask.fixedAt(i));
            qtMask += u'\\';
            qtMask += fixed;
            pattern += QRegularExpression::escape(QString(fixed));
            break;
        }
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
    const QSize text(fontMetrics().horizontalAdvance(QString(m_mask.positions().size() + 2, u'W')),
                     fontMetrics().height());
    setFixedWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width());
}

void MaskedEdit::setCaption(QLabel *caption) {
    setAccessibleName(caption->text().trimmed());
    caption->setBuddy(this);
}

void MaskedEdit::showText(QByteArrayView text) {
    setText(QString::fromLatin1(m_mask.show(text)));
}

QByteArray MaskedEdit::allPositions() const {
    return displayText().toLatin1();
}

QByteArray MaskedEdit::enteredText() const {
    const QByteArray all = allPositions();
    QByteArray entered;
    for (int i = 0; i < all.size() && i < m_mask.positions().size(); ++i)
        if (m_mask.positions()[i] != TextMask::Position::Fixed && all[i] != Prompt)
            entered += all[i];
    return entered;
}

QByteArray MaskedEdit::blankFilled() const {
    QByteArray all = allPositions();
    for (int i = 0; i < all.size() && i < m_mask.positions().size(); ++i)
        if (m_mask.positions()[i] != TextMask::Position::Fixed && all[i] == Prompt)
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
