// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

// The printers: plain text on the system's default printer, and a printer (or
// a file to print to) that the user chooses.
class TextPrinter {
public:
    enum class Outcome { Printed, NoPrinter, Failed };

    virtual ~TextPrinter() = default;
    // Prints `text` (lines separated by "\n") and ends the document so that it
    // prints at once. NoPrinter when no default printer is set up; Failed, with
    // the reason in `problem`, when it could not print.
    virtual Outcome printText(const QString &text, QString &problem) = 0;
    // Asks the user for a printer and its settings for the document
    // `documentName` (which also names a file printed to); none when they cancel.
    virtual std::unique_ptr<QPrinter> choosePrinter(const QString &documentName,
                                                    QWidget *parent) = 0;
};
