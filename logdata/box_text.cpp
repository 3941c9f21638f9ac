#include "box_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {
// Text for the box: line ends (CR LF, a lone CR or LF) become "\n", and a line
// is broken every BoxBlockLimit characters. `continued` numbers the blocks that
// go on a line, counted from the block the text starts in.
struct BoxLines {
    QString text;
    QList<int> continued;
};

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// `column`: characters already in the block the text starts in.
BoxLines boxLines(const QByteArray &bytes, int column) {
    BoxLines lines;
    lines.text.reserve(bytes.size() + bytes.size() / BoxBlockLimit + 1);
    const qsizetype size = bytes.size();
    int block = 0;
    qsizetype at = 0;
    while (at < size) {
        const qsizetype room = BoxBlockLimit - column;
        qsizetype end = at;
        while (end < size && end - at < room && !isLineEnd(bytes[end]))
            ++end;
        lines.text.append(QLatin1StringView(bytes.constData() + at, end - at));
        column += int(end - at);
        at = end;
        if (at == size)
            break;
        if (isLineEnd(bytes[at]))
            at += bytes[at] == '\r' && at + 1 < size && bytes[at + 1] == '\n' ? 2 : 1;
        else
            lines.continued.append(block + 1);
        lines.text.append(u'\n');
        ++block;
        column = 0;
    }
    return lines;
}

// Appends `bytes` at the end of `text` as one insert.
void appendToBox(QTextDocument &text, const QByteArray &bytes) {
    const QTextBlock last = text.lastBlock();
    const BoxLines lines = boxLines(bytes, last.length() - 1);
    QTextCursor end(&text);
    end.movePosition(QTextCursor::End);
    end.insertText(lines.text);
    for (const int block : lines.continued)
        text.findBlockByNumber(last.blockNumber() + block).setUserState(ContinuedLine);
}

// The characters from `from` to `to`, continued blocks joined, other block
// ends (and line breaks within a block) as `lineEnd`.
QString boxText(const QTextDocument &text, int from, int to, const QString &lineEnd) {
    QString out;
    for (QTextBlock block = text.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && block.userState() != ContinuedLine)
            out += lineEnd;
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), block.length() - 1);
        out += QStringView(block.text()).mid(start, end - start);
    }
    return out.replace(QChar::LineSeparator, lineEnd);
}
} // namespace

BoxAppender::BoxAppender(QTextDocument &text) : m_text(text) {
    m_sinceShown.start();
}

void BoxAppender::append(const QByteArray &bytes) {
    m_pending += bytes;
    if (!m_sinceShown.hasExpired(ShowEveryMs) || m_pending.isEmpty())
        return;
    QByteArray ready;
    ready.swap(m_pending);
    if (ready.endsWith('\r')) {
        ready.chop(1);
        m_pending = "\r";
    }
    show(ready);
}

void BoxAppender::finish() {
    show(m_pending);
    m_pending.clear();
}

void BoxAppender::show(const QByteArray &bytes) {
    m_sinceShown.restart();
    if (!bytes.isEmpty())
        appendToBox(m_text, bytes);
}

QByteArray boxFileBytes(const QTextDocument &text) {
    return boxText(text, 0, text.characterCount() - 1, QStringLiteral("\r\n")).toLatin1();
}

void setBoxFromFileBytes(QPlainTextEdit &box, const QByteArray &bytes) {
    box.clear();
    // Loaded outside the undo history, as setPlainText() would: a history of
    // the load would hold a second copy of the text. Inserting into the empty
    // box also spares setPlainText()'s second pass over the whole text.
    const bool undo = box.isUndoRedoEnabled();
    box.setUndoRedoEnabled(false);
    appendToBox(*box.document(), bytes);
    box.setUndoRedoEnabled(undo);
}

QString boxPrintText(const QPlainTextEdit &box) {
    const QTextCursor cursor = box.textCursor();
    const QTextDocument &text = *box.document();
    if (cursor.hasSelection())
        return boxText(text, cursor.selectionStart(), cursor.selectionEnd(), QStringLiteral("\n"));
    return boxText(text, 0, text.characterCount() - 1, QStringLiteral("\n"));
}
