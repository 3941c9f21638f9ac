// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// The value of the longest leading decimal number in `text` (optional sign,
// digits, optional "." and digits), ignoring blanks anywhere; 0 when there is
// none. The decimal point is always ".", whatever the locale.
double Text_To_Number(QByteArrayView text);
