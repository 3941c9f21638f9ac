// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

bool fits(QSize size, QSize room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// The room for the window itself: the system's frame goes round it. Before
// the window is shown its frame is unknown: room is left for a title bar and
// a border on every side.
QSize roomFor(const QWidget &window, const QRect &available) {
    if (window.isVisible())
        return available.size() - (window.frameGeometry().size() - window.size());
    const QStyle *style = window.style();
    const int border = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return available.size() - QSize(border, titleBar + border);
}

QList<QWidget *> focusChain(QWidget &window) {
    QList<QWidget *> chain;
    for (QWidget *widget = window.nextInFocusChain(); widget && widget != &window;
         widget = widget->nextInFocusChain())
        chain.append(widget);
    return chain;
}

// Moves the window's contents, laid out as they were, into a scroll area that
// fills the window, the menu bar staying above it; the Tab order is kept. The
// window may then be as small as the system lets it, and as large as its
// contents with the scroll bars that `room` makes them need.
void scrollContents(QWidget &window, QSize room) {
    const QList<QWidget *> chain = focusChain(window);
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    QSize largest = window.size();
    if (largest.height() > room.height())
        largest.rwidth() += bar;
    if (largest.width() > room.width())
        largest.rheight() += bar;
    QLayout *layout = window.layout();
    QWidget *menuBar = layout->menuBar();
    layout->setMenuBar(nullptr);
    auto *contents = new QWidget;
    contents->setLayout(layout); // takes the layout, and its widgets, from the window
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto *outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setMenuBar(menuBar);
    outer->addWidget(scroll);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(largest);
    window.resize(largest);
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// As large as the window wants, but no larger than `room`.
void fitInto(QWidget &window, QSize room) {
    QLayout *layout = window.layout();
    const bool shrinks = layout && layout->sizeConstraint() != QLayout::SetFixedSize &&
                         fits(layout->totalMinimumSize(), room);
    if (shrinks)
        window.setMinimumSize(window.minimumSize().boundedTo(room));
    else if (layout && !fits(window.minimumSize(), room))
        scrollContents(window, room);
    window.resize(window.size().boundedTo(room));
}

} // namespace

Qt::WindowFlags fixedDialogFlags(Qt::WindowFlags extra) {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint | extra;
}

void centreOnScreen(QWidget &window) {
    if (window.layout())
        window.layout()->activate();
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QRect screen = window.screen()->geometry();
    const QRect available = window.screen()->availableGeometry();
    const QSize room = roomFor(window, available);
    if (!fits(window.size(), room))
        fitInto(window, room);
    const QSize frame = window.size() + (available.size() - room);
    const int left = screen.x() + (screen.width() - window.width()) / 2;
    const int top = screen.y() + (screen.height() - window.height()) / 2;
    // Never off the area's left or top edge, even when nothing made it fit.
    window.move(std::max(available.left(), std::min(left, available.right() + 1 - frame.width())),
                std::max(available.top(), std::min(top, available.bottom() + 1 - frame.height())));
}
