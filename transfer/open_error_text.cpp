// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_error_text.h"

#include <QCoreApplication>

QString openErrorText(const SerialPortService::OpenError &error) {
    const QString number =
        error.number >= 0 ? u' ' + QString::number(error.number) : QString::number(error.number);
    // Translated where the main window's texts are: the words are the window's.
    return QCoreApplication::translate("Man_Form", " ERROR = ") + number + u' ' + error.description;
}
