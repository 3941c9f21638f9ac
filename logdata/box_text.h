#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

class QPlainTextEdit;
class QTextDocument;

// The data box holds the meter's bytes one character per byte (Latin-1); its
// lines are blocks, which files and the printer see as CR LF and LF.
//
// Laying out a block costs time and memory that grow with its length (a line
// of megabytes froze the window for a minute), so a longer line than
// BoxBlockLimit characters is shown over several blocks. Each block that goes
// on with the line before it, where the text has no line end, carries the
// user state ContinuedLine; the text of the box joins such blocks again.
constexpr int BoxBlockLimit = 1024;
constexpr int ContinuedLine = 1;

// Appends received bytes at the end of the box, wherever the user's cursor is.
// Bytes are gathered and shown in one insert at most every ShowEveryMs: one
// insert and one repaint per byte would keep a core busy at 9600 baud. The box
// takes a lone CR as a line end of its own, so a CR LF split over two batches
// would show as two line ends: a batch's trailing CR waits for the next.
class BoxAppender {
public:
    static constexpr int ShowEveryMs = 100;

    explicit BoxAppender(QTextDocument &text);
    void append(const QByteArray &bytes);
    void finish(); // shows what is gathered; a CR still held becomes a line end

private:
    void show(const QByteArray &bytes);

    QTextDocument &m_text;
    QByteArray m_pending;
    QElapsedTimer m_sinceShown;
};

// The whole text of the box as file bytes: lines end in CR LF, one byte per
// character (a character outside Latin-1 becomes "?").
QByteArray boxFileBytes(const QTextDocument &text);

// Replaces the box's text with file bytes, one character per byte.
void setBoxFromFileBytes(QPlainTextEdit &box, const QByteArray &bytes);

// What Print prints: the selection when there is one, else the whole text, with
// lines ending in LF.
QString boxPrintText(const QPlainTextEdit &box);
