// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf_list_line.h"

namespace {
// Latin-1 gives one character per byte, so blanking the unprintable ones keeps the width and the
// factors stay aligned.
QString showable(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text)
        if (!c.isPrint())
            c = u' ';
    return text;
}
} // namespace

QString rfListLine(const RFEntry &entry) {
    return showable(entry.Name.text()) + QStringLiteral("  ") + showable(entry.Value.text());
}
