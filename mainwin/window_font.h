#pragma once

#include <QFont>

// A face the windows were drawn with, at its size and weight. Linux desktops
// rarely have the Windows faces, so the closest installed ones stand in:
// Liberation Sans has Arial's metrics.
QFont windowFont(const QString &family, qreal points, QFont::Weight weight = QFont::Normal);
