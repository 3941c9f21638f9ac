// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "port_list.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class SettingsStore;

// The Port submenu beyond its four Com items: under a separator the serial
// devices present now, listed afresh each time the menu opens; choosing one
// points the checked Com item at it. Each Com item's hint names its device.
class PortMenu : public QObject {
    Q_OBJECT
public:
    PortMenu(QMenu *menu, const QList<QAction *> &comItems, SettingsStore &store, PortSource source,
             QObject *parent);

    void refresh();
    QList<QAction *> deviceItems() const { return m_deviceItems; }
    QList<PortListEntry> devices() const;

signals:
    void hint(const QString &text);        // an item is hovered
    void assigned(const QString &message); // a device was given to a Com item

private:
    void describeComItems(const QList<PortListEntry> &devices);
    void assign(const PortListEntry &device);

    QMenu *m_menu;
    QList<QAction *> m_comItems;
    SettingsStore &m_store;
    PortSource m_source;
    QAction *m_separator = nullptr;
    QList<QAction *> m_deviceItems;
};
