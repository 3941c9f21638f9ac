#pragma once

#include <QByteArray>
#include <QString>

class QPlainTextEdit;
class QTextDocument;

// The data box holds the meter's bytes one character per byte (Latin-1); its
// lines are blocks, which files and the printer see as CR LF and LF.

// Appends received bytes at the end of the box, wherever the user's cursor is.
// The box takes a lone CR as a line end of its own, so a CR LF split over two
// chunks would show as two line ends: a chunk's trailing CR waits for the next.
class BoxAppender {
public:
    // The box's document: appending needs no widget, and no layout when there is none.
    explicit BoxAppender(QTextDocument &text) : m_text(text) {}
    void append(const QByteArray &bytes);
    void finish(); // a CR still held becomes a line end

private:
    void insertAtEnd(const QByteArray &bytes);

    QTextDocument &m_text;
    bool m_heldCr = false;
};

// The whole text of the box as file bytes: lines end in CR LF, one byte per
// character (a character outside Latin-1 becomes "?").
QByteArray boxFileBytes(const QTextDocument &text);

// Replaces the box's text with file bytes, one character per byte.
void setBoxFromFileBytes(QPlainTextEdit &box, const QByteArray &bytes);

// What Print prints: the selection when there is one, else the whole text, with
// lines ending in LF.
QString boxPrintText(const QPlainTextEdit &box);
