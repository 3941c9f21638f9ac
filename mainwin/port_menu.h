// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "port_list.h"

#include <QList>
#include <QObject>

class QAction;
class SettingsStore;
class SideNoteMenu;

// The Port submenu: its four Com items, one of which is chosen (radio
// marks), each showing beside its caption the device it opens; under a
// separator the serial devices present now, each with its stable name beside
// it, listed afresh each time the menu opens. Choosing a device points the
// checked Com item at it.
class PortMenu : public QObject {
    Q_OBJECT
public:
    PortMenu(SideNoteMenu *menu, const QList<QAction *> &comItems, SettingsStore &store,
             PortSource source, QObject *parent);

    void refresh();
    QList<QAction *> deviceItems() const { return m_deviceItems; }
    QList<PortListEntry> devices() const;
    // Points the checked Com item at `device`, as choosing it in the menu does.
    void assign(const PortListEntry &device);

signals:
    void hint(const QString &text);        // an item is hovered
    void assigned(const QString &message); // a device was given to a Com item

private:
    void describeComItems(const QList<PortListEntry> &devices);

    SideNoteMenu *m_menu;
    QList<QAction *> m_comItems;
    SettingsStore &m_store;
    PortSource m_source;
    QAction *m_separator = nullptr;
    QList<QAction *> m_deviceItems;
};
