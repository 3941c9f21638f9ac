// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMenu>

// A menu whose items may show a note in the right-hand column, where a
// shortcut would stand. The note is drawn only: the item's text() and its
// accessible name stay its caption. For items without a shortcut or submenu.
class SideNoteMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

    // An empty note removes it.
    void setNote(QAction *item, const QString &note);
    QString note(const QAction *item) const { return m_notes.value(item); }

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
    void actionEvent(QActionEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int noteColumnWidth() const;
    void fitNoteColumn();
    void relayout();

    QHash<const QAction *, QString> m_notes;
};
