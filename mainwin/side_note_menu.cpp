// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_note_menu.h"

#include <QActionEvent>
#include <QStyleOptionMenuItem>

namespace {
// A note is data (a device's own name): shown as it is, on one line.
QString shown(const QString &note) {
    QString text = note;
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text.replace(u'&', QStringLiteral("&&"));
}
} // namespace

void SideNoteMenu::setNote(QAction *item, const QString &note) {
    if (note.isEmpty())
        m_notes.remove(item);
    else
        m_notes.insert(item, note);
    relayout();
}

void SideNoteMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const {
    QMenu::initStyleOption(option, action);
    const QString note = m_notes.value(action);
    if (note.isEmpty() || option->text.contains(u'\t'))
        return;
    // Styles draw what follows a tab in the shortcut column.
    option->text += u'\t' + shown(note);
    option->reservedShortcutWidth = qMax(option->reservedShortcutWidth, noteColumnWidth());
}

int SideNoteMenu::noteColumnWidth() const {
    int widest = 0;
    for (const QString &note : m_notes)
        widest = qMax(widest, fontMetrics().horizontalAdvance(shown(note)));
    return widest;
}

// The width QMenu gives the same items showing their notes as shortcuts:
// the menu's least width, since the notes are no shortcuts to QMenu.
void SideNoteMenu::fitNoteColumn() {
    if (m_notes.isEmpty()) {
        setMinimumWidth(0);
        return;
    }
    QMenu twin;
    twin.setFont(font());
    for (const QAction *action : actions()) {
        if (action->isSeparator()) {
            twin.addSeparator();
            continue;
        }
        const QString note = m_notes.value(action);
        QAction *item = twin.addAction(
            action->icon(), note.isEmpty() ? action->text() : action->text() + u'\t' + shown(note));
        item->setCheckable(action->isCheckable());
        item->setVisible(action->isVisible());
    }
    setMinimumWidth(twin.sizeHint().width());
}

// The menu lays its items out again when it hears of a change to one of them.
void SideNoteMenu::relayout() {
    fitNoteColumn();
    if (!actions().isEmpty()) {
        QActionEvent changed(QEvent::ActionChanged, actions().constFirst());
        QMenu::actionEvent(&changed);
    }
}

void SideNoteMenu::actionEvent(QActionEvent *event) {
    if (event->type() == QEvent::ActionRemoved)
        m_notes.remove(event->action());
    fitNoteColumn();
    QMenu::actionEvent(event);
}

void SideNoteMenu::changeEvent(QEvent *event) {
    QMenu::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
}
