// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// A face the windows were drawn with, at its size and weight. Linux desktops
// rarely have the Windows faces, so the closest installed ones stand in:
// Liberation Sans has Arial's metrics. Where the user's own base font is
// larger than `points`, its size is taken instead, so no text is drawn smaller
// than the user asked for.
QFont windowFont(const QString &family, qreal points, QFont::Weight weight = QFont::Normal);

// The settings dialogs' face: "MS Sans Serif" at `points`.
QFont dialogFont(qreal points = 8.25, bool bold = false);
