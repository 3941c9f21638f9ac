// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The data box's text: the meter's bytes held once, one character per byte
// (Latin-1), with an index of where each line starts. A line end of any kind
// (CR LF, a lone CR or LF) is held as one "\n", so a position counts a line
// end as one character. Appending extends the index by the new lines only.
// The index holds 32-bit offsets, half the memory of a file of empty lines;
// a text of 4 GB would take 52 days to download at 9600 baud, and files are
// smaller still (DataTextFileLimit).
class LogText {
public:
    // Replaces the text with file bytes; takes them over, so that a large
    // file is held once, not twice.
    void setFileBytes(QByteArray bytes);
    // Adds bytes at the end. A CR at the end of one append and an LF at the
    // start of the next are one line end, as they would be in one append.
    void append(QByteArrayView bytes);
    void clear();

    qsizetype size() const { return m_text.size(); }
    qsizetype lineCount() const { return m_lineStarts.size(); }
    qsizetype lineStart(qsizetype line) const { return m_lineStarts[line]; }
    qsizetype lineLength(qsizetype line) const;
    QByteArrayView line(qsizetype line) const;
    qsizetype lineAt(qsizetype position) const; // the line holding `position`
    qsizetype longestLine() const { return m_longestLine; }

    // Characters `from` to `to`, line ends as "\n".
    QString text(qsizetype from, qsizetype to) const;
    QString text() const { return text(0, size()); }
    // The whole text as a file holds it: lines end in CR LF.
    QByteArray fileBytes() const;
    // The whole text with lines ending in "\n", shared rather than copied.
    QByteArray bytes() const { return m_text; }

private:
    void indexFrom(qsizetype from);

    QByteArray m_text;              // lines joined by "\n"
    QList<quint32> m_lineStarts{0}; // never empty: an empty text is one empty line
    qsizetype m_longestLine = 0;
    bool m_endsInCr = false; // the last byte appended was a CR
};
