// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_text_view.h"

#include "log_text_accessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>
#include <array>
#include <climits>

namespace {
constexpr int Margin = 4; // between the frame and the text, as in a text box

// Scroll bars, rectangles and accessibility events take int, positions are qsizetype. A value out
// of range stops at the limit instead of wrapping to the other sign.
int clampedToInt(qsizetype value) {
    return int(std::clamp<qsizetype>(value, INT_MIN, INT_MAX));
}

// A control or format character has no glyph a column wide: it shows blank,
// so that the columns after it stay where they are.
QString shownText(QByteArrayView bytes) {
    // Latin-1 gives one character for each byte, so a column is a byte's place in its line. A tab
    // and the soft hyphen 0xAD are among those blanked. This affects drawing only; copying and
    // printing take the text from m_text.
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u' ';
    }
    return text;
}
} // namespace

LogTextView::LogTextView(QWidget *parent) : QAbstractScrollArea(parent) {
    // The factory has to be in place before Qt first asks for this widget's accessible interface.
    installLogTextAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    updateScrollBars();
}

void LogTextView::setFileBytes(QByteArray bytes) {
    // Taken before the bytes are replaced, and only when a tool is listening, since it converts
    // the whole old text.
    const QString before = QAccessible::isActive() ? m_text.text() : QString();
    m_text.setFileBytes(std::move(bytes));
    // The old positions may lie beyond the end of the new text, so they are reset before anything
    // below uses them.
    m_anchor = m_cursor = m_goalColumn = 0;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, before, m_text.text());
        QAccessible::updateAccessibility(&event);
    }
    // Emitted last, so that a receiver finds the new text, cursor and scroll range in place.
    emit textChanged();
}

void LogTextView::clear() {
    setFileBytes({});
}

void LogTextView::append(const QByteArray &bytes) {
    // The old size is where the new text begins, as the insert event reports it. Cursor, selection
    // and scroll position stay as they are: the view does not follow the text that arrives.
    const qsizetype from = m_text.size();
    m_text.append(bytes);
    updateScrollBars();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextInsertEvent event(this, clampedToInt(from),
                                         m_text.text(from, m_text.size()));
        QAccessible::updateAccessibility(&event);
    }
    emit textChanged();
}

void LogTextView::setSelection(qsizetype anchor, qsizetype position) {
    // Callers may pass positions outside the text, such as -1 from a step left at the start; they
    // end at the nearest valid one. The anchor is the fixed end and may lie after the cursor.
    m_anchor = std::clamp<qsizetype>(anchor, 0, m_text.size());
    m_cursor = std::clamp<qsizetype>(position, 0, m_text.size());
    // Every change of the selection sets the goal column to the cursor's own column. Moves by line
    // or page put the earlier goal back afterwards, in keyPressEvent.
    m_goalColumn = m_cursor - m_text.lineStart(m_text.lineAt(m_cursor));
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent cursor(this, clampedToInt(m_cursor));
        QAccessible::updateAccessibility(&cursor);
        QAccessibleTextSelectionEvent selection(this, clampedToInt(selectionStart()),
                                                clampedToInt(selectionEnd()));
        QAccessible::updateAccessibility(&selection);
    }
}

void LogTextView::selectAll() {
    setSelection(0, m_text.size());
}

QString LogTextView::selectedText() const {
    return m_text.text(selectionStart(), selectionEnd());
}

QString LogTextView::printText() const {
    return hasSelection() ? selectedText() : m_text.text();
}

void LogTextView::copy() const {
    // With nothing selected the clipboard keeps what it holds.
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

QRect LogTextView::characterRect(qsizetype position) const {
    const qsizetype line = m_text.lineAt(position);
    const qsizetype column = position - m_text.lineStart(line);
    // In viewport coordinates: with first column 10 and columns 8 wide, column 12 begins at 4 + 2
    // * 8 = 20. Positions scrolled off to the left or above give negative coordinates.
    const qreal x = Margin + qreal(column - firstColumn()) * columnWidth();
    return QRect(clampedToInt(qFloor(x)), clampedToInt((line - firstLine()) * rowHeight()),
                 qCeil(columnWidth()), rowHeight());
}

qsizetype LogTextView::positionAt(QPoint point) const {
    // Rounded down, not toward zero, so that a drag above the viewport reaches the line before: y
    // = -5 with rows of 16 gives row -1, not 0.
    const qsizetype line = std::clamp<qsizetype>(
        firstLine() + qFloor(qreal(point.y()) / rowHeight()), 0, m_text.lineCount() - 1);
    // Rounded to the nearest gap between characters: a click on the right half of one puts the
    // cursor after it. With columns 8 wide, x = 17 gives 13 / 8 = 1.6 and so column 2.
    const qsizetype column = firstColumn() + qRound((point.x() - Margin) / columnWidth());
    return positionOf(line, column);
}

void LogTextView::ensureVisible(qsizetype position) {
    const qsizetype line = m_text.lineAt(position);
    const qsizetype column = position - m_text.lineStart(line);
    if (line < firstLine())
        verticalScrollBar()->setValue(clampedToInt(line));
    else if (line >= firstLine() + visibleRows())
        verticalScrollBar()->setValue(clampedToInt(line - visibleRows() + 1));
    if (column < firstColumn())
        horizontalScrollBar()->setValue(clampedToInt(column));
    else if (column >= firstColumn() + visibleColumns())
        horizontalScrollBar()->setValue(clampedToInt(column - visibleColumns() + 1));
}

void LogTextView::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QRect area = event->rect();
    // Only the rows that the area to repaint touches are drawn, so the cost does not grow with the
    // length of the log.
    const qsizetype top = firstLine() + std::max(0, area.top()) / rowHeight();
    const qsizetype bottom =
        std::min(m_text.lineCount() - 1, firstLine() + std::max(0, area.bottom()) / rowHeight());
    for (qsizetype line = top; line <= bottom; ++line)
        paintLine(painter, line, qreal(line - firstLine()) * rowHeight());
    if (hasFocus()) {
        const QRect caret = characterRect(m_cursor);
        painter.fillRect(caret.x(), caret.y(), 1, caret.height(), palette().color(QPalette::Text));
    }
}

// Draws the columns of `line` that are on screen, the selected ones
// highlighted; a selected line end shows as one highlighted column.
void LogTextView::paintLine(QPainter &painter, qsizetype line, qreal y) const {
    const QByteArrayView text = m_text.line(line);
    const qsizetype first = firstColumn();
    // visibleColumns counts whole columns, so one more covers a column cut off at the right edge.
    const qsizetype end = first + visibleColumns() + 1;
    const qsizetype start = m_text.lineStart(line);
    const qsizetype selectedFrom = std::max(selectionStart() - start, first);
    // The selection in columns of this line, cut to the screen. The + 1 admits the line end: for a
    // line of 5 characters at position 100 and a selection from 103 to 120, columns 3 to 5 are
    // filled, the last being the line end. A line outside the selection gets from >= to.
    const qsizetype selectedTo = std::min({selectionEnd() - start, text.size() + 1, end});
    const qreal width = columnWidth();
    const auto x = [&](qsizetype column) { return Margin + qreal(column - first) * width; };
    // Filled before the text is drawn, or it would cover the characters.
    if (selectedFrom < selectedTo)
        painter.fillRect(
            QRectF(x(selectedFrom), y, qreal(selectedTo - selectedFrom) * width, rowHeight()),
            palette().color(QPalette::Highlight));

    // drawText places the baseline at the given point, not the top of the row.
    const qreal baseline = y + QFontMetricsF(font()).ascent();
    const auto draw = [&](qsizetype from, qsizetype to, QPalette::ColorRole role) {
        from = std::clamp(from, first, text.size());
        to = std::clamp(to, from, std::min(end, text.size()));
        if (from == to)
            return;
        painter.setPen(palette().color(role));
        painter.drawText(QPointF(x(from), baseline), shownText(text.sliced(from, to - from)));
    };
    // Three runs, before, inside and after the selection, so that each character is drawn once in
    // its own colour.
    if (selectedFrom < selectedTo) {
        draw(first, selectedFrom, QPalette::Text);
        draw(selectedFrom, selectedTo, QPalette::HighlightedText);
        draw(selectedTo, end, QPalette::Text);
    } else {
        draw(first, end, QPalette::Text);
    }
}

// A new size changes how many rows and columns fit, and with them the page steps and ranges.
void LogTextView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void LogTextView::scrollContentsBy(int, int) {
    viewport()->update(); // the scroll bars count lines and columns, not pixels
}

void LogTextView::changeEvent(QEvent *event) {
    QAbstractScrollArea::changeEvent(event);
    // Row height and column width come from the font, so the ranges have to be computed again.
    if (event->type() == QEvent::FontChange)
        updateScrollBars();
}

void LogTextView::focusInEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(); // the caret
}

void LogTextView::focusOutEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void LogTextView::keyPressEvent(QKeyEvent *event) {
    struct KeyMove {
        QKeySequence::StandardKey key;
        Move move;
        bool extend;
    };
    // Each move comes twice, plain and with the selection extended. The keys are Qt's standard
    // ones, so the platform decides which strokes match.
    static constexpr std::array KeyMoves = {
        KeyMove{QKeySequence::MoveToPreviousChar, Move::PreviousChar, false},
        KeyMove{QKeySequence::SelectPreviousChar, Move::PreviousChar, true},
        KeyMove{QKeySequence::MoveToNextChar, Move::NextChar, false},
        KeyMove{QKeySequence::SelectNextChar, Move::NextChar, true},
        KeyMove{QKeySequence::MoveToPreviousLine, Move::PreviousLine, false},
        KeyMove{QKeySequence::SelectPreviousLine, Move::PreviousLine, true},
        KeyMove{QKeySequence::MoveToNextLine, Move::NextLine, false},
        KeyMove{QKeySequence::SelectNextLine, Move::NextLine, true},
        KeyMove{QKeySequence::MoveToPreviousPage, Move::PreviousPage, false},
        KeyMove{QKeySequence::SelectPreviousPage, Move::PreviousPage, true},
        KeyMove{QKeySequence::MoveToNextPage, Move::NextPage, false},
        KeyMove{QKeySequence::SelectNextPage, Move::NextPage, true},
        KeyMove{QKeySequence::MoveToStartOfLine, Move::StartOfLine, false},
        KeyMove{QKeySequence::SelectStartOfLine, Move::StartOfLine, true},
        KeyMove{QKeySequence::MoveToEndOfLine, Move::EndOfLine, false},
        KeyMove{QKeySequence::SelectEndOfLine, Move::EndOfLine, true},
        KeyMove{QKeySequence::MoveToStartOfDocument, Move::StartOfDocument, false},
        KeyMove{QKeySequence::SelectStartOfDocument, Move::StartOfDocument, true},
        KeyMove{QKeySequence::MoveToEndOfDocument, Move::EndOfDocument, false},
        KeyMove{QKeySequence::SelectEndOfDocument, Move::EndOfDocument, true},
    };
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    // Enter would reach the dialog and press Retrieve, which empties the box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    for (const KeyMove &keyMove : KeyMoves) {
        if (!event->matches(keyMove.key))
            continue;
        // moveCursor overwrites the goal column, so it is saved here and restored below. That way,
        // going down from column 40 through a line of 10 characters comes back to column 40 on the
        // next long line.
        const qsizetype goal = m_goalColumn;
        if (keyMove.move == Move::PreviousPage || keyMove.move == Move::NextPage) {
            // The view scrolls by a page and the cursor then moves by as many lines, so away from
            // the ends of the text it keeps its row on screen.
            const int rows = keyMove.move == Move::NextPage ? visibleRows() : -visibleRows();
            verticalScrollBar()->setValue(verticalScrollBar()->value() + rows);
        }
        qsizetype to = target(keyMove.move);
        // Left or Right on a selection goes to its edge.
        if (!keyMove.extend && hasSelection() && keyMove.move == Move::PreviousChar)
            to = selectionStart();
        if (!keyMove.extend && hasSelection() && keyMove.move == Move::NextChar)
            to = selectionEnd();
        moveCursor(to, keyMove.extend);
        // Compares by the order of the values in Move: the line and page moves must stay together
        // there, from PreviousLine to NextPage, with no other move between.
        if (keyMove.move >= Move::PreviousLine && keyMove.move <= Move::NextPage)
            m_goalColumn = goal;
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The result may be one step outside the text, as with PreviousChar at 0; setSelection limits it.
// Line and page moves are limited by positionOf and aim at the goal column, not the current one.
qsizetype LogTextView::target(Move move) const {
    const qsizetype line = m_text.lineAt(m_cursor);
    switch (move) {
    case Move::PreviousChar:
        return m_cursor - 1;
    case Move::NextChar:
        return m_cursor + 1;
    case Move::PreviousLine:
        return positionOf(line - 1, m_goalColumn);
    case Move::NextLine:
        return positionOf(line + 1, m_goalColumn);
    case Move::PreviousPage:
        return positionOf(line - visibleRows(), m_goalColumn);
    case Move::NextPage:
        return positionOf(line + visibleRows(), m_goalColumn);
    case Move::StartOfLine:
        return m_text.lineStart(line);
    case Move::EndOfLine:
        return m_text.lineStart(line) + m_text.lineLength(line);
    case Move::StartOfDocument:
        return 0;
    case Move::EndOfDocument:
        return m_text.size();
    }
    return m_cursor;
}

void LogTextView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A plain click moves the anchor too and so drops the selection; with Shift the anchor stays
    // and the selection reaches to the click.
    moveCursor(positionAt(event->position().toPoint()),
               event->modifiers().testFlag(Qt::ShiftModifier));
}

void LogTextView::mouseMoveEvent(QMouseEvent *event) {
    // The anchor set by the press stays fixed while the cursor follows the mouse. moveCursor also
    // scrolls, so dragging past an edge brings more text into view.
    if (event->buttons().testFlag(Qt::LeftButton))
        moveCursor(positionAt(event->position().toPoint()), true);
}

// As in other X11 programs, a selection made with the mouse can be pasted
// with the middle button.
void LogTextView::mouseReleaseEvent(QMouseEvent *event) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    // This selection is separate from the ordinary clipboard, so text copied with the Copy command
    // is kept. A click that selects nothing leaves it alone as well.
    if (event->button() == Qt::LeftButton && hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void LogTextView::contextMenuEvent(QContextMenuEvent *event) {
    QMenu menu(this);
    QAction *copyItem = menu.addAction(tr("&Copy"), this, [this] { copy(); });
    copyItem->setShortcut(QKeySequence::Copy);
    copyItem->setEnabled(hasSelection());
    menu.addAction(tr("Select All"), this, &LogTextView::selectAll)
        ->setShortcut(QKeySequence::SelectAll);
    // exec returns only after the menu has closed, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

// The nearest existing position: a line before the first becomes the first, and a column past the
// end of a line becomes its end. lineCount must be at least 1, even for an empty text, or the
// limits would cross.
qsizetype LogTextView::positionOf(qsizetype line, qsizetype column) const {
    line = std::clamp<qsizetype>(line, 0, m_text.lineCount() - 1);
    return m_text.lineStart(line) + std::clamp<qsizetype>(column, 0, m_text.lineLength(line));
}

void LogTextView::moveCursor(qsizetype position, bool keepAnchor) {
    setSelection(keepAnchor ? m_anchor : position, position);
    // Uses m_cursor, which setSelection has limited to the text, not the raw position.
    ensureVisible(m_cursor);
}

void LogTextView::updateScrollBars() {
    verticalScrollBar()->setPageStep(visibleRows());
    // The highest value puts the last line in the bottom row: 100 lines with 30 visible give 0 to
    // 70. When all lines fit, the maximum is negative and Qt makes 0 the only value.
    verticalScrollBar()->setRange(0, clampedToInt(m_text.lineCount() - visibleRows()));
    // One column more than the longest line: the cursor after its last character.
    horizontalScrollBar()->setPageStep(clampedToInt(visibleColumns()));
    // For a longest line of 80 and 60 visible columns the maximum is 21, which shows columns 21 to
    // 80.
    horizontalScrollBar()->setRange(0, clampedToInt(m_text.longestLine() + 1 - visibleColumns()));
}

qreal LogTextView::columnWidth() const {
    // The width of "0" stands for that of every character, so the view needs a fixed-width font
    // for the cursor and selection to line up. The minimum of 1 keeps the divisions by it valid.
    return std::max<qreal>(1, QFontMetricsF(font()).horizontalAdvance(u'0'));
}

int LogTextView::rowHeight() const {
    return std::max(1, QFontMetrics(font()).lineSpacing());
}

int LogTextView::visibleRows() const {
    // Counts whole rows only. At least 1, so that a page move still moves in a very low viewport.
    return std::max(1, viewport()->height() / rowHeight());
}

qsizetype LogTextView::visibleColumns() const {
    return std::max<qsizetype>(1, qFloor((viewport()->width() - Margin) / columnWidth()));
}

qsizetype LogTextView::firstLine() const {
    // The scroll bars are where the scroll position is kept: their values are the line and column
    // at the top left.
    return verticalScrollBar()->value();
}

qsizetype LogTextView::firstColumn() const {
    return horizontalScrollBar()->value();
}
