// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button with its caption and the object name tests and the
// accessibility tree find it by.
inline QPushButton *namedButton(const QString &objectName, const QString &caption,
                                QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}
