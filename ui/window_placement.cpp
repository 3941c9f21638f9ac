// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

Qt::WindowFlags fixedDialogFlags(Qt::WindowFlags extra) {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint | extra;
}

void centreOnScreen(QWidget &window) {
    if (window.layout())
        window.layout()->activate();
    window.adjustSize();
    const QRect area = window.screen()->geometry();
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
}
