/*
 * Converts between the bytes of an RF entry and the text of the two masked fields, position by
 * position. Bytes a mask would not take become the prompt character on the way in, and prompts
 * become blanks on the way back, so no character shifts.
 */
#include "rf_field_text.h"

#include <QRegularExpressionValidator>

namespace {
constexpr char PromptChar = '_';
// Index of the point in a factor such as "12.34".
constexpr int FactorPointAt = 2;

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

QString showable(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text)
        if (!c.isPrint())
            c = u' ';
    return text;
}
} // namespace

void applyNameMask(QLineEdit &field) {
    // Qt's "n" takes any Unicode letter; the table holds one byte per character.
    field.setInputMask(QStringLiteral(">nnnnnnnnnnnn;_"));
    // The pattern must admit "_", which stands in unfilled positions. The field owns the
    // validator.
    field.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Z_]*")), &field));
}

void applyFactorMask(QLineEdit &field) {
    field.setInputMask(QStringLiteral("99.99;_"));
}

// "AB-1" gives "AB_1".
QString nameFieldText(QByteArrayView name) {
    QString text;
    for (char c : name)
        text += isAsciiLetterOrDigit(c) ? QChar::fromLatin1(c) : QChar::fromLatin1(PromptChar);
    return text;
}

// The point is put at index 2 whatever the byte there: "1.234" gives "1_.34".
QString factorFieldText(QByteArrayView value) {
    QString text;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (i == FactorPointAt)
            text += u'.';
        else
            text += isAsciiDigit(c) ? QChar::fromLatin1(c) : QChar::fromLatin1(PromptChar);
    }
    return text;
}

// Uses `displayText()`, since `text()` drops unfilled positions and would shift the rest: "AB_1"
// becomes "AB 1".
QByteArray fieldTableText(const QLineEdit &field) {
    QByteArray text = field.displayText().toLatin1();
    text.replace(PromptChar, ' ');
    return text;
}

QString rfListLine(const RFEntry &entry) {
    return showable(entry.Name.text()) + QStringLiteral("  ") + showable(entry.Value.text());
}
