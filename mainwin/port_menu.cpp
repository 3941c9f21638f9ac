// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_menu.h"

#include "line_choice.h"
#include "plain_text.h"
#include "port_devices.h"
#include "settings_store.h"
#include "side_note_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>

namespace {
// A single & in a menu text marks the shortcut letter and is not drawn; doubled, it shows as
// itself.
QString menuText(const QString &text) {
    return QString(text).replace(u'&', QStringLiteral("&&"));
}
} // namespace

PortMenu::PortMenu(SideNoteMenu *menu, const QList<QAction *> &comItems, SettingsStore &store,
                   PortSource source, QObject *parent)
    : QObject(parent), m_menu(menu), m_comItems(comItems), m_store(store),
      m_source(std::move(source)) {
    m_menu->setToolTipsVisible(true);
    // One port of the four, shown with radio marks.
    auto *choice = new QActionGroup(m_menu);
    choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction *item : std::as_const(m_comItems)) {
        item->setCheckable(true);
        choice->addAction(item);
        connect(item, &QAction::hovered, this, [this, item] { emit hint(item->statusTip()); });
    }
    connect(m_menu, &QMenu::aboutToShow, this, &PortMenu::refresh);
    // Fills the notes and the device items at once, so they are there before the menu is first
    // opened.
    refresh();
}

QList<PortListEntry> PortMenu::devices() const {
    return listPorts(m_source, configuredPortDevices(m_store));
}

// Deleting an action also takes it out of the menu, so the old items and separator go first and
// the new ones are appended below the Com items. Pointers to earlier device items are no longer
// valid after this.
void PortMenu::refresh() {
    qDeleteAll(m_deviceItems);
    m_deviceItems.clear();
    delete m_separator;
    const QList<PortListEntry> present = devices();
    describeComItems(present);
    m_separator = m_menu->addSeparator();
    for (const PortListEntry &device : present) {
        QAction *item = m_menu->addAction(menuText(device.caption));
        item->setObjectName(QStringLiteral("mnuPortDevice"));
        m_menu->setNote(item, device.stableName);
        item->setStatusTip(tr("Let the checked port open %1").arg(device.path));
        item->setToolTip(plainToolTip(item->statusTip()));
        // The entry is captured by value, as the list it comes from ends with this call.
        connect(item, &QAction::triggered, this, [this, device] { assign(device); });
        connect(item, &QAction::hovered, this, [this, item] { emit hint(item->statusTip()); });
        m_deviceItems.append(item);
    }
}

// Beside the caption: "FT232R USB UART — ttyUSB0", "ttyS1", or "ttyUSB3, not found".
// The hint: "Com2: FTDI FT232R USB UART (ttyUSB0), /dev/serial/by-id/..." or
// "Com2: /dev/ttyS1, not found now".
void PortMenu::describeComItems(const QList<PortListEntry> &present) {
    for (int index = 0; index < m_comItems.size(); ++index) {
        const int number = LineChoice::portNumber(index);
        const QString path = portDevice(m_store, number);
        const QFileInfo file(path);
        // Resolves links, so that a slot set to a stable name is matched with the device it leads
        // to now. It is empty when the path does not exist.
        const QString device = file.canonicalFilePath();
        // A link (a stable name, or the user's own) is known by its own name.
        const QString name = file.isSymLink() ? file.fileName() : shortDeviceName(path);
        // Note and hint start as for a device that is not listed; a matching entry below replaces
        // both. A path that exists but is not listed keeps its short name as the note, while its
        // hint says it was not found.
        QString note = file.exists() ? shortDeviceName(device) : tr("%1, not found").arg(name);
        QString hint = tr("Com%1: %2, not found now").arg(number).arg(path);
        for (const PortListEntry &entry : present) {
            if (entry.device != device)
                continue;
            note = entry.name.isEmpty() ? shortDeviceName(device)
                                        : tr("%1 — %2").arg(entry.name, shortDeviceName(device));
            hint = tr("Com%1: %2, %3").arg(number).arg(entry.caption, path);
        }
        m_menu->setNote(m_comItems[index], note);
        m_comItems[index]->setStatusTip(hint);
        m_comItems[index]->setToolTip(plainToolTip(hint));
    }
}

void PortMenu::assign(const PortListEntry &device) {
    // With no Com item checked, the first one is taken.
    int checked = 0;
    for (int index = 0; index < m_comItems.size(); ++index) {
        if (m_comItems[index]->isChecked())
            checked = index;
    }
    const int number = LineChoice::portNumber(checked);
    // A failed write leaves the notes as they were, and the store's error goes out by the same
    // signal as a success.
    if (!setPortDevice(m_store, number, device.path)) {
        emit assigned(m_store.errorString());
        return;
    }
    // Only the Com items are described again. A full refresh() would delete the device item whose
    // triggered signal may be what called this.
    describeComItems(devices());
    emit assigned(tr("Com%1 now opens %2, %3.").arg(number).arg(device.caption, device.path));
}
