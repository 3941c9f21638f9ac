// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_note_menu.h"

#include <QActionEvent>
#include <QCoreApplication>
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
    fitNotes();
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

// QMenu makes an item as wide as its caption and shortcut; one with a note
// needs the note column as well, so the menu gets that as its least width.
void SideNoteMenu::fitNotes() {
    int widest = 0;
    for (auto note = m_notes.cbegin(); note != m_notes.cend(); ++note) {
        QStyleOptionMenuItem option;
        initStyleOption(&option, note.key());
        const int caption = fontMetrics()
                                .boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic,
                                              note.key()->text())
                                .width();
        const QSize item = style()->sizeFromContents(QStyle::CT_MenuItem, &option,
                                                     QSize(caption, fontMetrics().height()), this);
        widest = qMax(widest, item.width());
    }
    QStyleOption menuOption;
    menuOption.initFrom(this);
    const int frame =
        2 * (style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this) +
             style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this)) +
        style()->sizeFromContents(QStyle::CT_Menu, &menuOption, QSize(0, 0), this).width() +
        contentsMargins().left() + contentsMargins().right();
    setMinimumWidth(m_notes.isEmpty() ? 0 : widest + noteColumnWidth() + frame);
    // The menu lays its items out again when one of them changes.
    if (!actions().isEmpty()) {
        QActionEvent changed(QEvent::ActionChanged, actions().constFirst());
        QCoreApplication::sendEvent(this, &changed);
    }
}

void SideNoteMenu::actionEvent(QActionEvent *event) {
    QMenu::actionEvent(event);
    if (event->type() == QEvent::ActionRemoved && m_notes.remove(event->action()))
        fitNotes();
}

void SideNoteMenu::changeEvent(QEvent *event) {
    QMenu::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitNotes();
}
