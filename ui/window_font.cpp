// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_font.h"

#include <QGuiApplication>
#include <QStringList>

QFont windowFont(const QString &family, qreal points, QFont::Weight weight) {
    QFont font;
    // Families are tried in order, a later one standing in where those before it are missing.
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // With a 10-point base font, 8.25 becomes 10; a base font sized in pixels reports -1, so
    // `points` wins.
    font.setPointSizeF(qMax(points, QGuiApplication::font().pointSizeF()));
    font.setWeight(weight);
    return font;
}

QFont dialogFont(qreal points, bool bold) {
    return windowFont(QStringLiteral("MS Sans Serif"), points, bold ? QFont::Bold : QFont::Normal);
}
