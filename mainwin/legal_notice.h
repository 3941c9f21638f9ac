// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// Who holds QXLink's copyright and under which licence it is given: the About
// box and `qxlink --version` say the same.
inline QString copyrightNotice() {
    return QCoreApplication::translate("LegalNotice", "Copyright 2026 the QXLink developers");
}
inline QString licenceNotice() {
    return QCoreApplication::translate("LegalNotice",
                                       "Licensed under the GNU GPL, version 3 or later");
}
