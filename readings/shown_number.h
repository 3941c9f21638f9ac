// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Numbers as the user's language writes them ("117,0" in German), for what
// the windows and the report show. A log's text, the CSV and every other file
// keep their own form and never pass through here. No group separators: a
// reading of 1234.5 ppm stays one word, and English texts stay as they were.
QLocale shownNumberLocale();

// `value` with `decimals` digits after the decimal mark.
QString shownDecimal(double value, int decimals);
