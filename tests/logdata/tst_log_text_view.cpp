// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_text_view.h"
#include "process_load.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

namespace {
// Positions used throughout: "one" is 0 to 2 with its line end at 3, "two" is 4 to 6 with its line
// end at 7, "three#" is 8 to 13, and 14 is the end of the text.
const QByteArray ThreeLines = "one\r\ntwo\r\nthree#";

// A view as the data window has it: a fixed-pitch font, shown, not focused
// (no caret in its pictures).
struct ShownView {
    LogTextView view;

    // Showing the view does not wait for the window system. Tests that need real geometry or
    // painting call exposed() first; those that only send keys do without.
    explicit ShownView(QByteArray bytes) {
        view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        view.resize(400, 200);
        view.setFileBytes(std::move(bytes));
        view.show();
    }
    // Gives false on a timeout, so the result has to be checked with QVERIFY.
    bool exposed() { return QTest::qWaitForWindowExposed(&view); }
    // A point inside the character at `position`, nearest its left edge.
    QPoint pointAt(qsizetype position) const {
        // The rectangle is in viewport coordinates, which is why mouse events made from this point
        // go to the viewport and not to the view. One pixel in from the left edge keeps the
        // nearest gap between characters the one before `position`, so a click at pointAt(9) puts
        // the cursor at 9.
        const QRect rect = view.characterRect(position);
        return {rect.left() + 1, rect.center().y()};
    }
    // Grabs the full width of the viewport but only the height of one character, so pictures from
    // two views of the same size can be compared directly.
    QImage firstRow() const {
        const int height = view.characterRect(0).height();
        return view.viewport()->grab(QRect(0, 0, view.viewport()->width(), height)).toImage();
    }
};

// Printable bytes without line ends.
QByteArray noise(qsizetype size) {
    // The bytes run from '$' (36) to '}' (125) and then repeat, so neither a control character nor
    // '#' occurs. Neighbouring columns differ, so a drawing that is off by one column does not
    // match.
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('$' + i % 90);
    return bytes;
}
} // namespace

// The data box's view: selection by keyboard and mouse, copying, scrolling,
// long lines and what accessibility tools see.
class TestLogTextView : public QObject {
    Q_OBJECT
private slots:
    // Each row starts with the cursor at 0 and plays its keys in order. A QKeySequence holds at
    // most four key combinations, so a row cannot have more than four.
    void keysMoveTheCursorAndShiftSelects_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Shift+Right") << ThreeLines << "Shift+Right, Shift+Right"
                                     << "on";
        QTest::newRow("Shift+Down takes the line end") << ThreeLines << "Shift+Down"
                                                       << "one\n";
        QTest::newRow("Shift+End") << ThreeLines << "Down, Shift+End"
                                   << "two";
        QTest::newRow("Shift+Home on the last line") << ThreeLines << "Ctrl+End, Shift+Home"
                                                     << "three#";
        QTest::newRow("Shift+Ctrl+End") << ThreeLines << "Right, Shift+Ctrl+End"
                                        << "ne\ntwo\nthree#";
        QTest::newRow("Shift+Ctrl+Home") << ThreeLines << "Down, Shift+Ctrl+Home"
                                         << "one\n";
        QTest::newRow("Ctrl+A") << ThreeLines << "Down, Ctrl+A"
                                << "one\ntwo\nthree#";
        QTest::newRow("Shift+Right over a line end") << ThreeLines << "End, Shift+Right"
                                                     << "\n";
        // Right goes to 1 and Shift+Right selects 1 to 2. Left then drops the selection and leaves
        // the cursor at 1, from where Shift+Left takes the "o".
        QTest::newRow("Left ends a selection at its start")
            << ThreeLines << "Right, Shift+Right, Left, Shift+Left"
            << "o";
        // The selection is 0 to 2. Right stops at its end, 2, and does not step on to 3, so the
        // next Shift+Right takes the "e" at 2.
        QTest::newRow("Right ends a selection at its end")
            << ThreeLines << "Shift+Right, Shift+Right, Right, Shift+Right"
            << "e";
        // End puts the cursor in column 9. The line "ab" can only hold it at column 2, but the
        // next Down returns to column 9, so Shift+Home takes nine characters.
        QTest::newRow("Down keeps the column over a shorter line")
            << QByteArray("long line\nab\nlong again") << "End, Down, Down, Shift+Home"
            << "long agai";
        // Up on the first line stays at 0. Two steps down reach 8, the start of the last line, and
        // the third one must not move on to the end of the text.
        QTest::newRow("Up and Down stay inside the text")
            << ThreeLines << "Up, Shift+Down, Shift+Down, Shift+Down"
            << "one\ntwo\n";
    }
    void keysMoveTheCursorAndShiftSelects() {
        QFETCH(QByteArray, text);
        QFETCH(QString, keys);
        QFETCH(QString, selected);
        ShownView shown(text);
        const QKeySequence sequence = QKeySequence::fromString(keys);
        // An empty sequence would send no keys, and the row would test nothing.
        QVERIFY(!sequence.isEmpty());
        // The combinations are sent one at a time, as separate key presses rather than as one
        // shortcut.
        for (int i = 0; i < sequence.count(); ++i)
            QTest::keySequence(&shown.view, QKeySequence(sequence[i]));
        QCOMPARE(shown.view.selectedText(), selected);
        QCOMPARE(shown.view.printText(), selected); // Print takes the selection
    }

    void theMouseSelectsAndShiftExtends() {
        ShownView shown(ThreeLines);
        QVERIFY(shown.exposed());
        QWidget *viewport = shown.view.viewport();
        // Press at 1 sets the fixed end and the drag to 6 the moving one. The end is exclusive, so
        // characters 1 to 5 are selected.
        QTest::mousePress(viewport, Qt::LeftButton, {}, shown.pointAt(1));
        QTest::mouseMove(viewport, shown.pointAt(6));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, shown.pointAt(6));
        QCOMPARE(shown.view.selectedText(), QStringLiteral("ne\ntw"));

        // Shift keeps the fixed end at 1 from the drag before and only moves the other end to 10,
        // so this step depends on the selection made above.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, shown.pointAt(10));
        QCOMPARE(shown.view.selectedText(), QStringLiteral("ne\ntwo\nth"));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, shown.pointAt(9));
        QVERIFY(!shown.view.hasSelection());
        QCOMPARE(shown.view.cursorPosition(), 9);
        QCOMPARE(shown.view.printText(), QStringLiteral("one\ntwo\nthree#")); // no selection
    }

    void ctrlCCopiesTheSelection() {
        ShownView shown(ThreeLines);
        // A known text on the clipboard shows whether Ctrl+C without a selection leaves it alone
        // or overwrites it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(&shown.view, Qt::Key_C, Qt::ControlModifier); // nothing selected
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // The copied text runs in text order, 1 to 6, whichever end the selection was made from.
        shown.view.setSelection(6, 1); // made backwards
        QTest::keyClick(&shown.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ne\ntw"));
    }

    void pagesAndTheWheelScroll() {
        QByteArray text;
        // Each of the 200 lines ends in CR LF, so an empty line follows the last one and the view
        // holds 201.
        for (int i = 0; i < 200; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        ShownView shown(text);
        QVERIFY(shown.exposed());
        QScrollBar *bar = shown.view.verticalScrollBar();
        const int page = bar->pageStep();
        // The page is counted in lines. With a page of one line or none, the checks below could
        // not tell a page from a single step.
        QVERIFY(page > 1);
        QTest::keyClick(&shown.view, Qt::Key_PageDown);
        QCOMPARE(shown.view.logText().lineAt(shown.view.cursorPosition()), page);
        QCOMPARE(bar->value(), page);
        QTest::keyClick(&shown.view, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(shown.view.selectedText().count(u'\n'), page);

        // An angle delta of -120 is one notch towards the user, which scrolls down. How many lines
        // that makes depends on the system's settings, so only a movement is checked.
        QWheelEvent wheel(QPointF(10, 10), shown.view.viewport()->mapToGlobal(QPointF(10, 10)), {},
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(shown.view.viewport(), &wheel);
        QVERIFY(bar->value() > 0);

        QTest::keyClick(&shown.view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        // The last page is a full one: with 201 lines and a page of 10, the top line can be at
        // most 191.
        QCOMPARE(bar->maximum(), 201 - page);
    }

    // The far end of a 32 MB line is drawn as that part of the line would be
    // drawn alone, and drawing it does not cost the whole line.
    void theEndOfAHugeLineIsDrawnAsItsSliceAlone() {
        const QByteArray line = noise(32 * 1024 * 1024);
        // CPU seconds: what drawing costs, whatever else the machine is doing.
        double cpuBefore = cpuSeconds();
        ShownView huge(line);
        QVERIFY(huge.exposed());
        // repaint() draws before it returns, so the drawing falls inside the measured time. The
        // measurement also covers filling the view and showing it.
        huge.view.repaint();
        const double firstDrawing = cpuSeconds() - cpuBefore;
        QVERIFY2(firstDrawing < 2.0 * timingSlack(), qPrintable(QString::number(firstDrawing)));

        QTest::keyClick(&huge.view, Qt::Key_End);
        // The bar counts characters, not pixels, so its value is also the index of the first
        // visible byte and can cut the slice below. A view 400 pixels wide shows fewer than 200
        // characters.
        const int first = huge.view.horizontalScrollBar()->value();
        QVERIFY(first > line.size() - 200);
        cpuBefore = cpuSeconds();
        huge.view.repaint();
        const double endDrawing = cpuSeconds() - cpuBefore;
        QVERIFY2(endDrawing < 0.5 * timingSlack(), qPrintable(QString::number(endDrawing)));

        ShownView slice(line.mid(first));
        QVERIFY(slice.exposed());
        QCOMPARE(slice.view.horizontalScrollBar()->value(), 0);
        // The End key left the huge view's cursor in the row to be compared, while the slice's
        // cursor is at its start. Without focus neither caret is drawn.
        huge.view.clearFocus();
        slice.view.clearFocus();
        QCOMPARE(huge.firstRow(), slice.firstRow());
    }

    void accessibilityToolsReadTheText() {
        ShownView shown(ThreeLines);
        shown.view.setAccessibleName(QStringLiteral("Data records"));
        // Qt's accessibility cache owns the interface, so it is not deleted here.
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&shown.view);
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::EditableText);
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Data records"));
        QCOMPARE(view->text(QAccessible::Value), QStringLiteral("one\ntwo\nthree#"));
        QVERIFY(view->state().readOnly && view->state().multiLine);

        QAccessibleTextInterface *text = view->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 14);
        QCOMPARE(text->text(1, 6), QStringLiteral("ne\ntw"));

        // The 0 is the index of the selection, followed by its start and its exclusive end. The
        // cursor ends up at 7, behind the "two".
        text->setSelection(0, 4, 7);
        QCOMPARE(shown.view.selectedText(), QStringLiteral("two"));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(4, 7));
        QCOMPARE(text->selectionCount(), 1);
        QCOMPARE(text->cursorPosition(), 7);
        // A selection made backwards is still reported with the smaller position first.
        shown.view.setSelection(9, 2);
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(2, 9));
        // Placing the cursor also drops the selection.
        text->setCursorPosition(5);
        QCOMPARE(text->selectionCount(), 0);
        QCOMPARE(shown.view.cursorPosition(), 5);

        // A line's range includes its line end: offset 5 lies in "two", so the range is 4 to 8,
        // not 4 to 7.
        QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("two\n"));
        QCOMPARE(QPair(start, end), QPair(4, 8));
        QCOMPARE(text->textBeforeOffset(5, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("one\n"));
        // The last line has no line end to include, so its range stops at 14, the size of the
        // text.
        QCOMPARE(text->textAfterOffset(5, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("three#"));
        QCOMPARE(QPair(start, end), QPair(8, 14));
        // Offset 9 is already in the last line, so there is no line after it and the result is
        // empty.
        QCOMPARE(text->textAfterOffset(9, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(text->textAtOffset(5, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("w"));
        QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("two"));

        QVERIFY(shown.exposed());
        // Accessibility works in screen coordinates, so the viewport's point has to be mapped
        // first. That needs a window that is really on the screen.
        const QPoint second = shown.view.viewport()->mapToGlobal(shown.pointAt(6));
        QCOMPARE(text->offsetAtPoint(second), 6);
        QVERIFY(text->characterRect(6).contains(second));
    }
};

QTEST_MAIN(TestLogTextView)
#include "tst_log_text_view.moc"
