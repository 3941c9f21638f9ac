/*
 * Carries the meter's bytes into a Qt text document and back out as file bytes or print text.
 * Latin-1 in both directions keeps one character per byte, while line ends are translated only on
 * the way out.
 */
#include "box_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The box's raw text marks its line ends with the Unicode separators.
QString withLineEnds(QString raw, const QString &lineEnd) {
    raw.replace(QChar::ParagraphSeparator, lineEnd);
    raw.replace(QChar::LineSeparator, lineEnd);
    return raw;
}
} // namespace

// "12\r" followed by "\n34" inserts "12", holds the CR, then inserts "\r\n34" in one piece, which
// makes one line end. The held CR goes in front before the new end is tested, so a chunk of just
// "\r" after a held one inserts the first and holds the second.
void BoxAppender::append(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return;
    QByteArray chunk = bytes;
    if (m_heldCr)
        chunk.prepend('\r');
    m_heldCr = chunk.endsWith('\r');
    if (m_heldCr)
        chunk.chop(1);
    insertAtEnd(chunk);
}

void BoxAppender::finish() {
    if (m_heldCr)
        insertAtEnd("\r");
    m_heldCr = false;
}

void BoxAppender::insertAtEnd(const QByteArray &bytes) {
    QTextCursor end(&m_text);
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromLatin1(bytes));
}

QByteArray boxFileBytes(const QTextDocument &text) {
    return withLineEnds(text.toRawText(), QStringLiteral("\r\n")).toLatin1();
}

void setBoxFromFileBytes(QPlainTextEdit &box, const QByteArray &bytes) {
    box.setPlainText(QString::fromLatin1(bytes));
}

QString boxPrintText(const QPlainTextEdit &box) {
    const QTextCursor cursor = box.textCursor();
    const QString raw = cursor.hasSelection() ? cursor.selectedText() : box.document()->toRawText();
    return withLineEnds(raw, QStringLiteral("\n"));
}
