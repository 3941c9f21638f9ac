// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_text.h"

#include <QAbstractScrollArea>

// A read-only view of a LogText made for logs of many megabytes: only the rows
// on screen are drawn, and of a long line only the columns on screen, so
// neither opening a file nor appending lays out any text. Every character
// takes one column of the (fixed-pitch) font; control characters show blank.
// The vertical scroll bar counts lines, the horizontal one columns.
//
// The user moves the cursor and selects with the mouse and the keyboard
// (arrows, Page Up/Down, Home/End, Ctrl+Home/End, Shift to extend, Ctrl+A) and
// copies with Ctrl+C. Positions count a line end as one character.
class LogTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogTextView(QWidget *parent = nullptr);

    const LogText &logText() const { return m_text; }
    void setFileBytes(QByteArray bytes); // replaces the text
    void append(const QByteArray &bytes);
    void clear();

    qsizetype cursorPosition() const { return m_cursor; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_cursor); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_cursor); }
    bool hasSelection() const { return m_anchor != m_cursor; }
    // Selects from `anchor` to `position`, where the cursor goes.
    void setSelection(qsizetype anchor, qsizetype position);
    void selectAll();
    QString selectedText() const;
    // What Print prints: the selection when there is one, else the whole text.
    QString printText() const;
    void copy() const;

    // Where the character at `position` is drawn, in viewport coordinates,
    // and the position nearest to a viewport point.
    QRect characterRect(qsizetype position) const;
    qsizetype positionAt(QPoint point) const;
    void ensureVisible(qsizetype position);

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    enum class Move {
        PreviousChar,
        NextChar,
        PreviousLine,
        NextLine,
        PreviousPage,
        NextPage,
        StartOfLine,
        EndOfLine,
        StartOfDocument,
        EndOfDocument
    };

    qsizetype positionOf(qsizetype line, qsizetype column) const; // column clamped to the line
    qsizetype target(Move move) const;
    void moveCursor(qsizetype position, bool keepAnchor);
    void textReplaced();
    void updateScrollBars();
    void paintLine(QPainter &painter, qsizetype line, qreal y) const;
    qreal columnWidth() const;
    int rowHeight() const;
    int visibleRows() const;
    qsizetype visibleColumns() const;
    qsizetype firstLine() const;
    qsizetype firstColumn() const;

    LogText m_text;
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
    qsizetype m_goalColumn = 0; // Up and Down keep to it across shorter lines
};
