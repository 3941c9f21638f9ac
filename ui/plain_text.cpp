// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_text.h"

QString plainToolTip(const QString &text) {
    if (text.isEmpty())
        return text;
    // Tooltips have no plain-text mode: escaped inside a paragraph, so the
    // tooltip is rich text whose only content is the literal text.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
