/*
 * Builds a font that tries the asked family first, then two common Linux faces.
 */
#include "window_font.h"

#include <QStringList>

QFont windowFont(const QString &family, qreal points, QFont::Weight weight) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}
