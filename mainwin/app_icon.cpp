// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include "window_font.h"

#include <QPainter>
#include <QPixmap>

QIcon applicationIcon() {
    QIcon icon;
    // Each size is drawn afresh, which keeps the letters sharper than scaling one picture.
    for (int size : {16, 32, 64}) {
        QPixmap tile(size, size);
        tile.fill(Qt::white);
        QPainter painter(&tile);
        QFont font = windowFont(QStringLiteral("Arial Black"), 10, QFont::Black);
        // Replaces the 10 points given above: the tiles get letters of 9, 19 and 38 pixels.
        font.setPixelSize(size * 3 / 5);
        painter.setFont(font);
        painter.setPen(Qt::blue);
        painter.drawText(tile.rect(), Qt::AlignCenter, QStringLiteral("QX"));
        icon.addPixmap(tile);
    }
    return icon;
}
