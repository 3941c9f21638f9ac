// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_text_accessible.h"

#include "log_text_view.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace {
// Keeps no text or selection of its own: each request goes to the view, so the answers follow its
// present state. Offsets are positions in the view's LogText, narrowed to the int that Qt's
// interface uses.
class LogTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LogTextAccessible(LogTextView *view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        // The class has two bases, and the text interface lies at another address than the first
        // one. The cast adjusts the pointer before it becomes void*; a plain `this` would point at
        // the wrong base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        // The value is the whole text; name, description and the like come from the widget.
        if (type == QAccessible::Value)
            return view()->logText().text();
        return QAccessibleWidget::text(type);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        // There is one selection at most, with index 0. Another index, or no selection, gives the
        // empty range 0 to 0.
        const bool selected = selectionIndex == 0 && view()->hasSelection();
        *startOffset = selected ? int(view()->selectionStart()) : 0;
        *endOffset = selected ? int(view()->selectionEnd()) : 0;
    }
    int selectionCount() const override { return view()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        // The view holds a single selection, so adding one replaces the one before.
        view()->setSelection(startOffset, endOffset);
    }
    void removeSelection(int) override {
        // Both ends go to the cursor, which empties the selection and leaves the cursor where it
        // is.
        view()->setSelection(view()->cursorPosition(), view()->cursorPosition());
    }
    void setSelection(int, int startOffset, int endOffset) override {
        view()->setSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return int(view()->cursorPosition()); }
    void setCursorPosition(int position) override { view()->setSelection(position, position); }

    QString text(int startOffset, int endOffset) const override {
        return view()->logText().text(startOffset, endOffset);
    }
    int characterCount() const override { return int(view()->logText().size()); }

    // A character or a line at, before or after `offset` is found through the
    // line index; other boundaries go to Qt's search over the whole text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override {
        if (!byIndex(boundary))
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return unit(offset, boundary, 0, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override {
        if (!byIndex(boundary))
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        return unit(offset, boundary, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override {
        if (!byIndex(boundary))
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        return unit(offset, boundary, 1, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        // The view answers in viewport coordinates, while accessibility tools expect screen
        // coordinates. Only the corner needs mapping; the size stays the same.
        const QRect rect = view()->characterRect(offset);
        return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        // The way back from screen to viewport. positionAt limits the line and column, so a point
        // beside the text gives a position near it.
        return int(view()->positionAt(view()->viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end is shown first and the start last, so that the start wins when the range is
        // larger than the viewport.
        view()->ensureVisible(endIndex);
        view()->ensureVisible(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // The cast holds because logTextFactory creates this object for a LogTextView only.
    LogTextView *view() const { return static_cast<LogTextView *>(widget()); }

    static bool byIndex(QAccessible::TextBoundaryType boundary) {
        return boundary == QAccessible::CharBoundary || boundary == QAccessible::LineBoundary ||
               boundary == QAccessible::ParagraphBoundary; // a line is a paragraph here
    }

    // The character or line `shift` units from the one at `offset`.
    QString unit(int offset, QAccessible::TextBoundaryType boundary, int shift, int *startOffset,
                 int *endOffset) const {
        const LogText &text = view()->logText();
        qsizetype start = 0;
        qsizetype end = 0;
        if (boundary == QAccessible::CharBoundary) {
            // At the end of the text, start and end both equal the size, so the unit is empty.
            start = std::clamp<qsizetype>(offset + shift, 0, text.size());
            end = std::min(start + 1, text.size());
        } else {
            // A line before the first or after the last leaves both offsets at 0 and the text
            // empty.
            const qsizetype line = text.lineAt(offset) + shift;
            if (line >= 0 && line < text.lineCount()) {
                start = text.lineStart(line);
                // The unit runs to the start of the next line and so includes its line end; the
                // last line runs to the end of the text.
                end = line + 1 < text.lineCount() ? text.lineStart(line + 1) : text.size();
            }
        }
        *startOffset = int(start);
        *endOffset = int(end);
        return text.text(start, end);
    }
};

QAccessibleInterface *logTextFactory(const QString &className, QObject *object) {
    // Qt asks with the class names of an object from the most derived one up, so a subclass of
    // LogTextView is matched too. A null result lets Qt go on to other factories or base classes.
    if (className == QLatin1StringView(LogTextView::staticMetaObject.className()) &&
        object->isWidgetType())
        return new LogTextAccessible(static_cast<LogTextView *>(object));
    return nullptr;
}
} // namespace

void installLogTextAccessibility() {
    // The initializer of a local static runs once, so the factory is installed a single time
    // although each LogTextView constructor calls this.
    static const bool installed = [] {
        QAccessible::installFactory(logTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
