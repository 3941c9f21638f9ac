// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_printer.h"

class QPrinter;

// Prints on the default printer through QPrinter, in the default font; text
// longer than a page runs on over as many pages as it needs. The printer to
// choose comes from the standard print dialog, which offers the system's
// printers and printing to a PDF file.
class QtTextPrinter : public TextPrinter {
public:
    Outcome printText(const QString &text, QString &problem) override;
    std::unique_ptr<QPrinter> choosePrinter(const QString &documentName, QWidget *parent) override;
};

// Lays `text` out on `printer`'s pages and prints it. False, with the reason in
// `problem`, when the printer reported an error.
bool printPlainText(QPrinter &printer, const QString &text, QString &problem);
