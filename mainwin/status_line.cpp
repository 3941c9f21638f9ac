// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_line.h"

#include "window_font.h"

StatusLine::StatusLine(QWidget *parent)
    : TimedStatusLine(windowFont(QStringLiteral("MS Sans Serif"), 9.75, QFont::Bold), parent) {
    sspStatus()->setAlignment(Qt::AlignCenter);
    sspStatus()->setWordWrap(true);
    // Hints pass only while the tag reads exactly "FALSE"; an unset tag reads as empty and would
    // block them.
    setTag(QStringLiteral("FALSE"));
}

// A hint that comes while a timed message stands is dropped, not kept for later.
void StatusLine::Show_Hint(const QString &text) {
    if (tag() == QLatin1String("FALSE") && !tmrStatus()->isActive())
        sspStatus()->setText(text);
}
