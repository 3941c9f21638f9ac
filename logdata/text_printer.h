#pragma once

#include <QString>

// Printing plain text on the system's default printer.
class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Prints `text` (lines separated by "\n") and ends the document so that it
    // prints at once. False, with the reason in `problem`, when it could not.
    virtual bool printText(const QString &text, QString &problem) = 0;
};
