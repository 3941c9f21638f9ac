// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_number.h"

// Formats numbers by the default QLocale, adding OmitGroupSeparator to the number options it
// already has.
QLocale shownNumberLocale() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString shownDecimal(double value, int decimals) {
    return shownNumberLocale().toString(value, 'f', decimals);
}
