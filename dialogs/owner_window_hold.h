// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// Keeps the window that opens a dialog from taking clicks while the dialog
// reads the meter during its construction, before it is shown and becomes
// modal: a click on the main window there would run nested inside the
// dialog's exchange and meet the busy line. Puts the window back as it was.
class OwnerWindowHold {
public:
    explicit OwnerWindowHold(QWidget *dialog)
        : m_owner(dialog && dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr) {
        if (m_owner && m_owner->isEnabled())
            m_owner->setEnabled(false);
        else
            m_owner = nullptr;
    }
    ~OwnerWindowHold() {
        if (m_owner)
            m_owner->setEnabled(true);
    }
    OwnerWindowHold(const OwnerWindowHold &) = delete;
    OwnerWindowHold &operator=(const OwnerWindowHold &) = delete;

private:
    QPointer<QWidget> m_owner;
};
