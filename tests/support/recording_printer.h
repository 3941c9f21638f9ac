// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_printer.h"

#include <QPrinter>
#include <QStringList>

// Records what would have gone to the default printer; can be told there is
// none, or that printing fails. The print dialog "chooses" printing to a PDF
// file when one is named, and is cancelled otherwise.
class RecordingPrinter : public TextPrinter {
public:
    QStringList printed;
    bool noPrinter = false;
    QString failure;     // when set, printing fails with this reason
    QString printToFile; // the PDF file the print dialog chooses; empty: cancelled
    int printDialogs = 0;

    Outcome printText(const QString &text, QString &problem) override {
        if (noPrinter)
            return Outcome::NoPrinter;
        if (!failure.isEmpty()) {
            problem = failure;
            return Outcome::Failed;
        }
        printed.append(text);
        return Outcome::Printed;
    }

    std::unique_ptr<QPrinter> choosePrinter(const QString &documentName, QWidget *) override {
        ++printDialogs;
        if (printToFile.isEmpty())
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printToFile);
        printer->setDocName(documentName);
        return printer;
    }
};
